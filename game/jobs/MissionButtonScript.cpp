#include "game/jobs/MissionButtonScript.h"

#include "game/jobs/NewAcceptButtonScript.h"
#include "game/jobs/NewGameManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr int kLockedOverlay = 3;

Ref<Text> LabelTagged(const char* tag) {
  GameObject* found = GameObject::FindWithTag(tag);
  return found ? found->GetComponent<Text>() : nullptr;
}

void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

}  // namespace

// ---- hooks

void MissionButtonScript::Awake() { instance = this; }

// The board fill writes `missionkey` when the page opens, so the lock state waits for it; until
// then the row is closed, or a row open on the last city's board could start a locked job here.
void MissionButtonScript::OnEnable() {
  clickableTrue = false;
  if (Button* button = GetComponent<Button>()) button->interactable = false;
  Invoke("LockUnlockMission", 0.5f);
}

void MissionButtonScript::Start() {
  if (Image* lock = LockImage.get()) {
    lock->sprite = Lock;
    lock->SetEnabled(true);
  }
  if (Image* select = SelectImage.get()) select->gameObject()->SetActive(false);

  _destination = LabelTagged("Destination");
  _product = LabelTagged("Product");
  _distance = LabelTagged("distance");
  _timetext = LabelTagged("timetex");
  _gmInstance = FindObjectOfType<NewGameManager>();
  _thisbutton = GetComponent<Button>();

  ChangeColorGreen();
}

// ---- operations

void MissionButtonScript::LockUnlockMission() {
  // 1. The row's title and pay, from the city the row last showed (not re-read here).
  ShowTitleAndPay(Job(_currentCity));

  // 2. - 3. Unlocked while the job's key is stored.
  const bool unlocked = PlayerPrefs::HasKey(Format::Float(missionkey));
  clickableTrue = unlocked;
  ShowLockState(unlocked);
}

void MissionButtonScript::OnClickFunction() {
  // 1. The row now follows the current city.
  if (NewGameManager* current = NewGameManager::instance.get()) _currentCity = current->_currentCityNo;
  const Missions* job = Job(_currentCity);

  // 2. The job details.
  if (job) {
    SetText(_destination, job->_destination);
    SetText(_product, job->_product);
    SetText(_distance, job->_distance);
    SetText(_timetext, job->_time);
  }

  // 3. The row's job is selected.
  if (NewGameManager* jobs = _gmInstance.get()) jobs->_currMissionIndex = _missionIndex;

  // 4. - 5.
  ChangeColorGreen();
  ShowTitleAndPay(job);
}

void MissionButtonScript::ChangeColorGreen() {
  if (!clickableTrue) return;
  if (NewAcceptButtonScript* accept = NewAcceptButtonScript::instance.get()) accept->CurrCityMission();
}

void MissionButtonScript::ChangeColorWhite() {}

// ---- steps

Missions* MissionButtonScript::Job(int city) const {
  NewGameManager* jobs = _gmInstance.get();
  return jobs ? jobs->Job(city, _missionIndex) : nullptr;
}

void MissionButtonScript::ShowTitleAndPay(const Missions* job) {
  if (!job) return;
  SetText(_shipmentTitles, job->_shipMentTitle);
  SetText(_costs, "$" + Format::Float(job->_cashPoints));
}

void MissionButtonScript::ShowLockState(bool unlocked) {
  Transform* row = transform();
  if (row->childCount() > kLockedOverlay) row->GetChild(kLockedOverlay)->gameObject()->SetActive(!unlocked);
  if (Button* button = GetComponent<Button>()) button->interactable = unlocked;
  if (Image* lock = LockImage.get()) {
    lock->sprite = unlocked ? UnLock : Lock;
    lock->SetEnabled(!unlocked);
  }
  if (Image* select = SelectImage.get()) select->gameObject()->SetActive(unlocked);
}

const MethodTable& MissionButtonScript::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("LockUnlockMission", &MissionButtonScript::LockUnlockMission)
                                   .Add("OnClickFunction", &MissionButtonScript::OnClickFunction)
                                   .Add("ChangeColorGreen", &MissionButtonScript::ChangeColorGreen)
                                   .Add("ChangeColorWhite", &MissionButtonScript::ChangeColorWhite);
  return t;
}

// The row finds its other labels, the job table, its button and its accept control itself.
void MissionButtonScript::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("_shipmentTitles", _shipmentTitles);
  v.Need("_costs", _costs);
  v.Need("LockImage", LockImage);
  v.Need("SelectImage", SelectImage);
  v.Need("Lock", Lock);
  v.Need("UnLock", UnLock);
}
