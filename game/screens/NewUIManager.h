#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Widgets.h"

class NewGameManager;
class TImerScript;
class TotalTImeBonus;
class DistanceBonus;
class JobMoneyBonus;
class GoodDamageCharges;
class TrafficViolationCharges;

// A second, smaller UI controller beside the panel switch: the result figures the job-complete
// sequence asks for and its immediate-mode GUI switch, plus scene-button targets (the wheel or
// buttons choice under "con", pause and loading toggles, an engine start, a job-list prompt, and
// two timed sequences) that nothing in code calls.
class NewUIManager : public Behaviour, public SceneRefs {
public:
  static inline Ref<NewUIManager> instance;  // the last one created

  Ref<NewGameManager> _gmInstance;
  Ref<TrafficViolationCharges> _trafficInstance;
  Ref<GoodDamageCharges> _goodsDamage;
  Ref<TotalTImeBonus> _tymBonusInstance;
  Ref<::JobMoneyBonus> _jbInstance;  // the class, not the figure function of the same name
  Ref<DistanceBonus> _distInstance;
  Ref<TImerScript> _tymResetInstance;
  Ref<GameObject> _lvlSelectPropmt;
  Ref<GameObject> _loadingPannel;
  Ref<GameObject> _currTruck;
  Ref<GameObject> _homscrTruck;
  Ref<GameObject> _steeringButtons;
  Ref<GameObject> _buttonsCOntrols;
  std::vector<Ref<Sprite>> _swipeInages;  // 0 wheel, 1 wheel chosen, 2 buttons, 3 buttons chosen
  Ref<GameObject> _currentMissionTriggerPoint;
  Ref<GameObject> _levelCompletePannelFinishScreen;

  void Awake() override;
  void Start() override;

  void HomeScreen();

  // ---- the result figures
  float CalculateTimeBonus();
  float trafficViolationPenalty();
  float GoodsDamageCharges();
  float JobMoneyBonus();
  float TDistanceBonus();

  void DisableStartButtons();
  void EnableStartButtons();
  void LevelCompletePannelEnable();

  // ---- scene-button targets
  void StartEngine();
  void EnableLoadingPannel();
  void DisableLoadingPannel();
  void EnableSteeringControls();
  void DisableSteeringCOntrols();
  void PausePannel();
  void ContinuePauseButton();
  void SteeringOrButtons();
  void SteeringSelect();
  void ButtonControl();
  void LevelSelectScreenPrompt();
  void ContinueLevelCOmplete();
  Sequence ContinueRoutine();
  void Drive();
  Sequence DriveRoutine();

  const MethodTable& Methods() const override;

private:
  void SetSteeringWheel(bool on);
  void ShowPicture(const Ref<GameObject>& button, std::size_t picture);
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
