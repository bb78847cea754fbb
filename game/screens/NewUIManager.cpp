/*
 * Computes the figures for a finished job on demand, switches the wheel, loading panel and
 * immediate-mode GUI, and runs two timed sequences, one after a completed job and one for driving
 * off. Start looks up the job table, timer and counters that the other methods work on, so it has
 * to run before them. A lookup that fails turns into a figure of 0 or a skipped step. The stored
 * control choice reaches the vehicle through SteeringOrButtons, while pausing changes the vehicle
 * alone, so the choice outlasts a pause.
 */
#include "game/screens/NewUIManager.h"

#include <cmath>

#include "game/core/PlayManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/Achievements.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/Missions.h"
#include "game/jobs/NewDropPoint.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/ResultCounter.h"
#include "game/jobs/TImerScript.h"
#include "platform/engine/Format.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using pmsteps::SetOn;

// The job of the current city at the current index, or nothing.
const Missions* AcceptedJob(const Ref<NewGameManager>& jobs) {
  // A missing table and a table without a current job both come back as null, so callers test one
  // pointer.
  NewGameManager* table = jobs.get();
  return table ? table->CurrentJob() : nullptr;
}

// Accepts a null parent and answers null for an index past the end, so calls can be nested without
// a check at each level.
GameObject* Child(GameObject* parent, std::size_t index) {
  if (!parent) return nullptr;
  const auto& children = parent->transform()->children();
  return index < children.size() ? children[index]->gameObject() : nullptr;
}

// The parent of the parent of the object tagged "mainTruck": the vehicle's root.
Transform* VehicleRoot() {
  GameObject* body = GameObject::FindWithTag("mainTruck");
  Transform* up = body ? body->transform()->parent() : nullptr;
  // Null as well when the tagged body has fewer than two ancestors.
  return up ? up->parent() : nullptr;
}

// A null root is passed on too: if no vehicle is found, the camera's playerVehicle is cleared.
void ChaseFollows(Transform* root) {
  if (auto* chase = FindObjectOfType<ChaseCamera>()) chase->playerVehicle = root;
}

// Takes the common base, so one function resets all five counter classes.
void ZeroCounter(ResultCounter* counter) {
  if (!counter) return;
  counter->_rewards = 0.0f;
  counter->_earnedRewards = 0.0f;
}

}  // namespace

// ---- hooks

void NewUIManager::Awake() { instance = this; }

void NewUIManager::Start() {
  // The counters sit on the job-complete page, which is closed when the scene starts.
  _gmInstance = FindObjectOfType<NewGameManager>(true);
  _trafficInstance = FindObjectOfType<TrafficViolationCharges>(true);
  _goodsDamage = FindObjectOfType<GoodDamageCharges>(true);
  _tymBonusInstance = FindObjectOfType<TotalTImeBonus>(true);
  _jbInstance = FindObjectOfType<::JobMoneyBonus>(true);
  _distInstance = FindObjectOfType<DistanceBonus>(true);
  _tymResetInstance = FindObjectOfType<TImerScript>(true);
  // The method is named by string, so the text has to match its entry in Methods().
  Invoke("HomeScreen", 0.5f);
}

void NewUIManager::HomeScreen() { PlayerPrefs::GetInt("crTruck"); }

// ---- the result figures

float NewUIManager::CalculateTimeBonus() {
  // The seconds used of the job's time, not the seconds left.
  const Missions* job = AcceptedJob(_gmInstance);
  const TImerScript* timer = _tymResetInstance.get();
  if (!job || !timer) return 0.0f;
  // Minutes are turned into seconds first: a 300 s job with 2 min 30 s on the timer gives 300 -
  // 150 = 150. Halves round to the even number, so 150.5 gives 150 and 151.5 gives 152.
  return static_cast<float>(Format::RoundHalfEven(job->_timers - (timer->seconds + timer->minutes * 60.0f)));
}

float NewUIManager::trafficViolationPenalty() {
  NewGameManager* table = _gmInstance.get();
  // A flat 250 per ticket: three tickets cost 750.
  return table ? table->_trafficTickets * 250.0f : 0.0f;
}

float NewUIManager::GoodsDamageCharges() {
  const Missions* job = AcceptedJob(_gmInstance);
  const PlayManager* pm = PlayManager::instance.get();
  if (!job || !pm) return 0.0f;
  // GoodsDamage acts as a share of the pay: 0.1 on a job paying 2000 charges 200.
  const float charge = pm->GoodsDamage * job->_cashPoints;
  // A side effect of asking for the figure: each call that comes to exactly zero reports the
  // achievement again. Without a job or PlayManager the function has already returned, so that 0
  // reports nothing.
  if (charge == 0.0f) Achievements::Secured();
  return charge;
}

float NewUIManager::JobMoneyBonus() {
  const Missions* job = AcceptedJob(_gmInstance);
  return job ? job->_cashPoints : 0.0f;
}

float NewUIManager::TDistanceBonus() { return 200.0f; }

// The switch is a static of GUI, not a member here, so it holds for whatever else draws through
// GUI until EnableStartButtons sets it back.
void NewUIManager::DisableStartButtons() { GUI::enabled = false; }
void NewUIManager::EnableStartButtons() { GUI::enabled = true; }
void NewUIManager::LevelCompletePannelEnable() {}

// ---- scene-button targets

void NewUIManager::StartEngine() {
  auto* controller = FindObjectOfType<VehicleController>();
  if (!controller) return;
  controller->engineRunning = true;
  _currTruck = controller->gameObject();
}

void NewUIManager::EnableLoadingPannel() { SetOn(_loadingPannel, true); }
void NewUIManager::DisableLoadingPannel() { SetOn(_loadingPannel, false); }
void NewUIManager::EnableSteeringControls() { SetSteeringWheel(true); }
void NewUIManager::DisableSteeringCOntrols() { SetSteeringWheel(false); }

// Turns the wheel off on the vehicle without touching "con"; ContinuePauseButton relies on that to
// bring the player's choice back.
void NewUIManager::PausePannel() {
  SetSteeringWheel(false);
  DisableStartButtons();
}

void NewUIManager::ContinuePauseButton() {
  EnableStartButtons();
  SteeringOrButtons();
}

void NewUIManager::SteeringOrButtons() {
  // An unset key reads as 0, the buttons. A value other than 0 or 1 leaves the vehicle's setting
  // as it is.
  const int choice = PlayerPrefs::GetInt("con", 0);
  if (choice == 0)
    SetSteeringWheel(false);
  else if (choice == 1)
    SetSteeringWheel(true);
}

// Stores the choice and swaps the pictures; the vehicle itself follows when SteeringOrButtons next
// runs.
void NewUIManager::SteeringSelect() {
  PlayerPrefs::SetInt("con", 1);
  ShowPicture(_steeringButtons, 1);
  ShowPicture(_buttonsCOntrols, 2);
}

void NewUIManager::ButtonControl() {
  PlayerPrefs::SetInt("con", 0);
  ShowPicture(_steeringButtons, 0);
  ShowPicture(_buttonsCOntrols, 3);
}

void NewUIManager::LevelSelectScreenPrompt() {
  // 1. The start point and its first child go.
  if (GameObject* start = GameObject::FindWithTag("MissionStartPoint")) {
    start->SetActive(false);
    // The child's own flag goes off as well, so switching the start point back on does not bring
    // the child back with it.
    if (GameObject* first = Child(start, 0)) first->SetActive(false);
  }

  // 2. Rows 4 to 8 of the prompt show the current city's five jobs.
  NewGameManager* table = _gmInstance.get();
  for (int i = 0; i < 5; ++i) {
    GameObject* row = Child(_lvlSelectPropmt.get(), static_cast<std::size_t>(i) + 4);
    const Missions* job = table ? table->Job(table->_currentCityNo, i) : nullptr;
    // A row without a job, or a job without a row, is skipped and keeps the texts it had.
    if (!row || !job) continue;
    // The title is the row's first grandchild, and the pay text is the first child of the title.
    GameObject* title = Child(Child(row, 0), 0);
    if (Text* t = title ? title->GetComponent<Text>() : nullptr) t->text = job->_shipMentTitle;
    GameObject* pay = Child(title, 0);
    if (Text* t = pay ? pay->GetComponent<Text>() : nullptr) t->text = Format::Float(job->_cashPoints);
    if (auto* script = row->GetComponent<MissionButtonScript>()) {
      // The key is set before LockUnlockMission runs, so the call finds this job's key on the
      // script.
      script->missionkey = static_cast<float>(job->_keyIndex);
      script->LockUnlockMission();
    }
  }
}

void NewUIManager::ContinueLevelCOmplete() {
  // 1. - 3.
  GameObject* loaded = GameObject::FindWithTag("loadedTruck");
  ZeroCounter(_trafficInstance.get());
  ZeroCounter(_goodsDamage.get());
  ZeroCounter(_tymBonusInstance.get());
  ZeroCounter(_jbInstance.get());
  ZeroCounter(_distInstance.get());
  // Immediate destruction matters here: the loaded object is gone before VehicleRoot() searches by
  // tag, so nothing inside it can be picked as the vehicle.
  if (loaded) Object::DestroyImmediate(loaded);

  // 4. - 6.
  Transform* root = VehicleRoot();
  SetOn(_currentMissionTriggerPoint, true);
  ChaseFollows(root);

  // 7.
  StartCoroutine(ContinueRoutine());
}

// Runs over 3.2 s: the finish screen goes off at 1.4 s together with the loading panel, and comes
// back 1.8 s later, when the timer is reset.
Sequence NewUIManager::ContinueRoutine() {
  ZeroCounter(_tymBonusInstance.get());
  if (NewDropPoint* results = FindObjectOfType<NewDropPoint>()) Object::DestroyImmediate(results->gameObject());
  co_await WaitForSeconds{1.4f};

  SetOn(_loadingPannel, false);
  EnableStartButtons();
  SetOn(_levelCompletePannelFinishScreen, false);
  co_await WaitForSeconds{1.8f};

  SetOn(_levelCompletePannelFinishScreen, true);
  if (TImerScript* timer = _tymResetInstance.get()) timer->ResetTImer();
}

void NewUIManager::Drive() { StartCoroutine(DriveRoutine()); }

// Covers the change of vehicle with the loading panel for 0.12 s and gives the GUI back at 0.30 s.
Sequence NewUIManager::DriveRoutine() {
  SetOn(_loadingPannel, true);
  _homscrTruck = GameObject::FindWithTag("homeScr");
  co_await WaitForSeconds{0.12f};

  // Read through the reference again after the wait, since the object may have gone meanwhile. It
  // is destroyed before the vehicle search below, so the camera cannot be given a root from inside
  // it.
  if (GameObject* shown = _homscrTruck.get()) Object::DestroyImmediate(shown);
  ChaseFollows(VehicleRoot());
  SetOn(_loadingPannel, false);
  co_await WaitForSeconds{0.18f};

  EnableStartButtons();
}

// ---- helpers

void NewUIManager::SetSteeringWheel(bool on) {
  if (auto* controller = FindObjectOfType<VehicleController>()) controller->useSteeringWheel = on;
}

void NewUIManager::ShowPicture(const Ref<GameObject>& button, std::size_t picture) {
  GameObject* o = button.get();
  Image* image = o ? o->GetComponent<Image>() : nullptr;
  // A picture index beyond the list leaves the button's current sprite in place.
  if (image && picture < _swipeInages.size()) image->sprite = _swipeInages[picture];
}

// Built on the first call and shared by all instances. The keys must keep their exact spelling,
// odd capitals included, for lookups by name. The float figures and the two coroutines are not
// listed; Drive and ContinueLevelCOmplete start the latter.
const MethodTable& NewUIManager::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("HomeScreen", &NewUIManager::HomeScreen)
                                   .Add("DisableStartButtons", &NewUIManager::DisableStartButtons)
                                   .Add("EnableStartButtons", &NewUIManager::EnableStartButtons)
                                   .Add("LevelCompletePannelEnable", &NewUIManager::LevelCompletePannelEnable)
                                   .Add("StartEngine", &NewUIManager::StartEngine)
                                   .Add("EnableLoadingPannel", &NewUIManager::EnableLoadingPannel)
                                   .Add("DisableLoadingPannel", &NewUIManager::DisableLoadingPannel)
                                   .Add("EnableSteeringControls", &NewUIManager::EnableSteeringControls)
                                   .Add("DisableSteeringCOntrols", &NewUIManager::DisableSteeringCOntrols)
                                   .Add("PausePannel", &NewUIManager::PausePannel)
                                   .Add("ContinuePauseButton", &NewUIManager::ContinuePauseButton)
                                   .Add("SteeringOrButtons", &NewUIManager::SteeringOrButtons)
                                   .Add("SteeringSelect", &NewUIManager::SteeringSelect)
                                   .Add("ButtonControl", &NewUIManager::ButtonControl)
                                   .Add("LevelSelectScreenPrompt", &NewUIManager::LevelSelectScreenPrompt)
                                   .Add("ContinueLevelCOmplete", &NewUIManager::ContinueLevelCOmplete)
                                   .Add("Drive", &NewUIManager::Drive);
  return t;
}

// _currTruck and _homscrTruck are left out because StartEngine and DriveRoutine fill them while
// the game runs.
void NewUIManager::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("_gmInstance", _gmInstance);
  v.Need("_trafficInstance", _trafficInstance);
  v.Need("_goodsDamage", _goodsDamage);
  v.Need("_tymBonusInstance", _tymBonusInstance);
  v.Need("_jbInstance", _jbInstance);
  v.Need("_distInstance", _distInstance);
  v.Need("_tymResetInstance", _tymResetInstance);
  v.Need("_lvlSelectPropmt", _lvlSelectPropmt);
  v.Need("_loadingPannel", _loadingPannel);
  v.Need("_steeringButtons", _steeringButtons);
  v.Need("_buttonsCOntrols", _buttonsCOntrols);
  v.Need("_swipeInages", _swipeInages);
  v.Need("_currentMissionTriggerPoint", _currentMissionTriggerPoint);
  v.Need("_levelCompletePannelFinishScreen", _levelCompletePannelFinishScreen);
}
