/*
 * Settles a finished job in two parts: JobDoneTrigger does the immediate work, then starts
 * levelFinishRoutine, which spreads the results over just under three seconds. ComputeFigures
 * leaves bonuses and penalties in members, the routine hands figures to the counters, and the
 * total is read back from those counters. The job is looked up through NewGameManager's current
 * city and index, so both must stay on the finished job until its experience has been added.
 * Unlock flag, experience, level and money are kept in PlayerPrefs.
 */
#include "game/jobs/NewDropPoint.h"

#include <array>
#include <cmath>
#include <string>

#include "game/core/PlayManager.h"
#include "game/core/WholeNumbers.h"
#include "game/jobs/ExperiencePts.h"
#include "game/jobs/Missions.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/ResultCounter.h"
#include "game/jobs/TImerScript.h"
#include "game/screens/NewUIManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The first experience total of levels 1 to 15; from 15000 on the level is no longer written.
constexpr std::array<int, 15> kLevelFrom{100, 300, 700, 1200, 1800, 2500, 3300, 4200, 5200, 6300, 7500, 8800, 10200,
                                         11700, 13300};
constexpr int kPastLastLevel = 15000;

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

// The counter classes need no common base, only members named _earnedRewards and _startCounter. An
// empty reference is passed over.
template <class C>
void SetCounter(const Ref<C>& counter, float target) {
  if (C* c = counter.get()) {
    c->_earnedRewards = target;
    c->_startCounter = true;
  }
}

// A missing counter gives 0, so its amount drops out of the total even when the matching figure is
// not 0.
template <class C>
float Target(const Ref<C>& counter) {
  const C* c = counter.get();
  return c ? c->_earnedRewards : 0.0f;
}

}  // namespace

// ---- hooks

void NewDropPoint::Awake() { instance = this; }

// ---- operations

void NewDropPoint::JobDoneTrigger() {
  // 1.
  Log::Info("name is============" + gameObject()->name);

  // 2. The job-complete page.
  PlayManager* pm = PlayManager::instance.get();
  if (pm) pm->MissionUiTrigger();

  // 3. The job's route sign goes.
  NewGameManager* jobs = _gmngInst.get();
  if (pm && jobs) {
    // Each city takes six entries, the same layout AcceptClickButton uses to show the sign: city
    // 2, job 3 is entry 15.
    const long long entry = jobs->_currMissionIndex + 6LL * jobs->_currentCityNo;
    if (InRange(pm->Mission, entry))
      if (GameObject* sign = pm->Mission[static_cast<std::size_t>(entry)].get()) sign->SetActive(false);
  }

  // 4. First figures, while the countdown still holds the time left.
  ComputeFigures();

  // 5. - 7. The countdown stops; how long the job took, and the fixed distance text.
  TImerScript* timer = _tmInst.get();
  if (timer) timer->startCounter = false;
  if (timer) SetLabel(_timetakentextminutes, TimeTakenText(timer->_thetimetaken));
  SetLabel(_distancetakentext, "90 km");

  // 8. - 9. The accepted job's route and kind.
  const Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  if (pm && job) {
    // GetCurCityName falls back to the first known city, so a misspelt name in the job table shows
    // as that city.
    SetLabel(pm->MissionRoadText,
             PlayManager::GetCurCityName(job->CityName) + " - " + PlayManager::GetCurCityName(job->CouriorCity));
    SetLabel(pm->TravelPassangerText, job->CouriorType);
  }

  // 10. Its first step runs now, inside this call.
  StartCoroutine(levelFinishRoutine());
}

// The unlock runs before the first wait, so it is stored within JobDoneTrigger's own call; the
// money comes only in the last step.
Sequence NewDropPoint::levelFinishRoutine() {
  NewUIManager* ui = _uimng.get();

  // 0.
  UnlockNextMission();
  if (ui) ui->DisableStartButtons();
  co_await WaitForSeconds{0.25f};

  // 1. Figures again, then experience and level on the page.
  if (ui) ui->LevelCompletePannelEnable();
  // These figures replace the first ones and are what the counters receive.
  ComputeFigures();
  // Experience must be stored before the level is worked out, because the level is derived from
  // the stored total; the two labels then read both values back.
  EarnedXpPoints();
  XpPointsAndLevelUp();
  SetLabel(_exPointsTextRty, std::to_string(PlayerPrefs::GetInt("xpPoints")));
  SetLabel(_levelText, "Level " + std::to_string(PlayerPrefs::GetInt("curLvl")));
  co_await WaitForSeconds{0.05f};

  // 2. - 5. The counters one after another; the experience counter's 400 is never shown.
  SetCounter(_toytymBonus, timeBonus);
  co_await WaitForSeconds{0.32f};
  SetCounter(_dstb, dstBonus);
  co_await WaitForSeconds{0.32f};
  SetCounter(_experInts, 400.0f);
  co_await WaitForSeconds{1.15f};
  SetCounter(_jbInst, jbMnbonus);
  co_await WaitForSeconds{0.32f};

  // 6. The goods charge as the HUD computes it (which also counts a damage-free job).
  PlayManager* pm = PlayManager::instance.get();
  if (pm) pm->GetDamageFine();
  SetCounter(_gdch, pm ? pm->GoodsDamage : 0.0f);
  co_await WaitForSeconds{0.32f};

  // 7.
  SetCounter(_traffcVic, trafficPenalty);
  co_await WaitForSeconds{0.15f};

  // 8. The total of what the counters show, and the money.
  const float total = Target(_toytymBonus) + Target(_dstb) + Target(_jbInst) - Target(_gdch) - Target(_traffcVic);
  SetCounter(_totalrvnInst, total);
  CreditMoney(total);
}

void NewDropPoint::UnlockNextMission() {
  NewGameManager* jobs = _gmngInst.get();
  // Index 4 is the city's last job.
  if (!jobs || jobs->_currMissionIndex > 3) return;
  // A city with fewer jobs yields nullptr here and nothing is unlocked. A next job with key index
  // 31 stores 1 under "31".
  if (const Missions* next = jobs->Job(jobs->_currentCityNo, jobs->_currMissionIndex + 1))
    PlayerPrefs::SetInt(std::to_string(next->_keyIndex), 1);
}

void NewDropPoint::EarnedXpPoints() {
  NewGameManager* jobs = _gmngInst.get();
  const Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  if (!job) return;
  const float earned = job->_expPoints;
  // Any fraction is dropped: 200 points with a reduction of 50 add 150, and 150.9 would also add
  // 150.
  const auto whole = WholeNumbers::Truncated(static_cast<double>(earned) - ReducedXpPoints(earned));
  if (!whole) {
    Log::Warning("The job's experience is not a number; no experience added");
    return;
  }
  _xpthisMission = WholeNumbers::SaturatedAdd(0, *whole);
  PlayerPrefs::SetInt("xpPoints", WholeNumbers::SaturatedAdd(PlayerPrefs::GetInt("xpPoints"), _xpthisMission));
}

// Returns the part to take off, not what remains: an xp of 0.25 on 200 points gives 50. Without a
// PlayManager nothing is taken off.
float NewDropPoint::ReducedXpPoints(float _earnedXP) {
  const PlayManager* pm = PlayManager::instance.get();
  return (pm ? pm->xp : 0.0f) * _earnedXP;
}

void NewDropPoint::XpPointsAndLevelUp() {
  const int level = LevelFor(PlayerPrefs::GetInt("xpPoints"));
  if (level > 0) PlayerPrefs::SetInt("curLvl", level);
}

int NewDropPoint::LevelFor(int xpPoints) {
  // Tested first, since the loop below would otherwise answer 15 for such totals.
  if (xpPoints >= kPastLastLevel) return -1;
  int level = -1;
  // The last threshold reached wins, so the table must stay in ascending order: 1250 passes 100,
  // 300, 700 and 1200 and gives level 4.
  for (std::size_t i = 0; i < kLevelFrom.size(); ++i)
    if (xpPoints >= kLevelFrom[i]) level = static_cast<int>(i) + 1;
  return level;
}

std::string NewDropPoint::TimeTakenText(float seconds) {
  if (seconds < 60.0f) return Format::F0(seconds) + " secs";
  // Cut to whole minutes before formatting: 119 seconds is 1.98 minutes and counts as 1.
  return Format::F0(std::trunc(seconds / 60.0f)) + " mins";
}

// ---- steps

void NewDropPoint::ComputeFigures() {
  NewUIManager* ui = _uimng.get();
  // Without the UI manager the figures keep their previous values, 0 at first.
  if (!ui) return;
  timeBonus = ui->CalculateTimeBonus();
  trafficPenalty = ui->trafficViolationPenalty();
  goodsDamagePenalty = ui->GoodsDamageCharges();
  jbMnbonus = ui->JobMoneyBonus();
  dstBonus = ui->TDistanceBonus();
}

void NewDropPoint::CreditMoney(float total) {
  PlayManager* pm = PlayManager::instance.get();
  if (!pm) return;
  // The stored balance is the starting point, whatever Gold held before. A stored 1000 and a total
  // of 720.5 end as 1720.
  pm->Gold = PlayerPrefs::GetInt("MyMoney", 0);
  // A fractional total rounds half to even; one that is no number credits nothing.
  const auto whole = WholeNumbers::Rounded(total);
  if (!whole) {
    Log::Warning("The job's total is not a number; no money credited");
    return;
  }
  pm->Gold = WholeNumbers::SaturatedAdd(pm->Gold, *whole);
  PlayerPrefs::SetInt("MyMoney", pm->Gold);
}

const MethodTable& NewDropPoint::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("JobDoneTrigger", &NewDropPoint::JobDoneTrigger)
                                   .Add("UnlockNextMission", &NewDropPoint::UnlockNextMission)
                                   .Add("EarnedXpPoints", &NewDropPoint::EarnedXpPoints)
                                   .Add("XpPointsAndLevelUp", &NewDropPoint::XpPointsAndLevelUp);
  return t;
}

// The code passes over empty references, yet these are declared as needed because a gap changes
// the result: without _uimng, for one, every bonus stays 0.
void NewDropPoint::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("_uimng", _uimng);
  v.Need("_gmngInst", _gmngInst);
  v.Need("_tmInst", _tmInst);
  v.Need("_toytymBonus", _toytymBonus);
  v.Need("_dstb", _dstb);
  v.Need("_jbInst", _jbInst);
  v.Need("_gdch", _gdch);
  v.Need("_traffcVic", _traffcVic);
  v.Need("_totalrvnInst", _totalrvnInst);
  v.Need("_experInts", _experInts);
  v.Need("_levelText", _levelText);
  v.Need("_exPointsTextRty", _exPointsTextRty);
  v.Need("_timetakentextminutes", _timetakentextminutes);
  v.Need("_distancetakentext", _distancetakentext);
}
