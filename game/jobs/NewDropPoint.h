#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Widgets.h"

class NewUIManager;
class NewGameManager;
class TImerScript;
class TotalTImeBonus;
class DistanceBonus;
class JobMoneyBonus;
class GoodDamageCharges;
class TrafficViolationCharges;
class TotalRevenueBonus;
class ExperiencePts;

// Takes a finished job over from the drop point: the job-complete page and its texts, the next
// job of the city unlocked, the timed result sequence that sets the six counters one after
// another, experience and level, and the money. It lives on a lasting object of the driving
// scene, not on the drop point, which is gone in the frame of the finish.
class NewDropPoint : public Behaviour, public SceneRefs {
public:
  static inline Ref<NewDropPoint> instance;  // the last one created
  Ref<NewUIManager> _uimng;
  Ref<NewGameManager> _gmngInst;
  Ref<TImerScript> _tmInst;
  Ref<TotalTImeBonus> _toytymBonus;
  Ref<DistanceBonus> _dstb;
  Ref<JobMoneyBonus> _jbInst;
  Ref<GoodDamageCharges> _gdch;
  Ref<TrafficViolationCharges> _traffcVic;
  Ref<TotalRevenueBonus> _totalrvnInst;
  Ref<ExperiencePts> _experInts;
  Ref<Text> _levelText;
  Ref<Text> _exPointsTextRty;
  Ref<Text> _timetakentextminutes;
  Ref<Text> _distancetakentext;
  int _xpthisMission = 0;

  void Awake() override;

  void JobDoneTrigger();
  Sequence levelFinishRoutine();
  void UnlockNextMission();
  void EarnedXpPoints();
  float ReducedXpPoints(float _earnedXP);
  void XpPointsAndLevelUp();

  // The level a total of experience points reaches, or -1 below the first level and past the
  // last, where the stored level stays as it is.
  static int LevelFor(int xpPoints);
  // The time-taken text: "45 secs" under a minute, whole minutes ("2 mins") from there.
  static std::string TimeTakenText(float seconds);

  const MethodTable& Methods() const override;

private:
  void ComputeFigures();
  void CreditMoney(float total);
  void VisitSceneRefs(SceneRefVisitor& v) const override;

  float timeBonus = 0.0f;
  float trafficPenalty = 0.0f;
  float goodsDamagePenalty = 0.0f;
  float jbMnbonus = 0.0f;
  float dstBonus = 0.0f;
};
