#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

class NewGameManager;
class TImerScript;

// The accept control of a job row: starts the delivery of the row's job.
class NewAcceptButtonScript : public Behaviour, public SceneRefs {
public:
  static inline Ref<NewAcceptButtonScript> instance;  // the one created last
  Ref<NewGameManager> GMinstance;
  Ref<TImerScript> _tyminstance;
  Ref<Button> ThisButton;

  void Awake() override;
  void Start() override;

  void CurrCityMission();
  void AcceptClickButton();

  const MethodTable& Methods() const override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
