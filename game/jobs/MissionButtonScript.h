#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

class NewGameManager;
class NewAcceptButtonScript;
struct Missions;

// One row of the job board: shows its job locked or unlocked by the job's stored unlock key and,
// when clicked, selects the job and fills the job details. Child 3 of the row is its locked
// overlay.
class MissionButtonScript : public Behaviour, public SceneRefs {
public:
  static inline Ref<MissionButtonScript> instance;  // the row created last
  Ref<Text> _shipmentTitles;
  Ref<Text> _costs;
  Ref<Text> _destination;
  Ref<Text> _product;
  Ref<Text> _distance;
  Ref<Text> _timetext;
  Ref<Image> LockImage;
  Ref<Image> SelectImage;
  Ref<Sprite> Lock;
  Ref<Sprite> UnLock;
  Ref<NewGameManager> _gmInstance;
  bool clickableTrue = false;
  float missionkey = 0.0f;
  int _currentCity = 0;
  int _missionIndex = 0;
  Ref<Button> _thisbutton;
  int missionNumber = 0;
  int _currentMission = 0;
  Ref<NewAcceptButtonScript> _nwaccptbtnInstance;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void LockUnlockMission();
  void OnClickFunction();
  void ChangeColorGreen();
  void ChangeColorWhite();

  const MethodTable& Methods() const override;

private:
  Missions* Job(int city) const;
  void ShowTitleAndPay(const Missions* job);
  void ShowLockState(bool unlocked);
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
