#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"

// Dims the screen while any of the publisher popups is up.
class PanelMask : public Behaviour, public SceneRefs {
public:
  Ref<GameObject> popad;
  Ref<GameObject> moreGame;
  Ref<GameObject> quitGame;
  Ref<GameObject> mask;

  void Update() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
