#include "game/jobs/NewAcceptButtonScript.h"

#include "game/core/PlayManager.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TImerScript.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

void SetOn(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

GameObject* Entry(const std::vector<Ref<GameObject>>& array, long long index) {
  return InRange(array, index) ? array[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

// ---- hooks

void NewAcceptButtonScript::Awake() {
  instance = this;
  for (const char* key : {"cash", "xpoints"})
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, 0.0f);
}

void NewAcceptButtonScript::Start() {
  GMinstance = NewGameManager::instance;
  _tyminstance = FindObjectOfType<TImerScript>();
  Ref<NewAcceptButtonScript> self(this);
  if (Button* own = GetComponent<Button>())
    own->onClick.AddListener([self] {
      if (NewAcceptButtonScript* accept = self.get()) accept->AcceptClickButton();
    });
  if (Button* row = ThisButton.get()) row->interactable = false;
}

// ---- operations

void NewAcceptButtonScript::CurrCityMission() {
  if (Button* row = ThisButton.get()) row->interactable = true;
}

void NewAcceptButtonScript::AcceptClickButton() {
  // 1. Only an unlocked row starts a job.
  MissionButtonScript* row = gameObject()->GetComponentInParent<MissionButtonScript>();
  if (!row || !row->clickableTrue) return;

  // 2. The row's job becomes the current job.
  row->OnClickFunction();
  PlayManager& pm = *PlayManager::instance;
  NewGameManager* jobs = NewGameManager::instance.get();
  Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  const int c = jobs ? jobs->_currentCityNo : -1;
  const int j = jobs ? jobs->_currMissionIndex : -1;

  // 3.
  _tyminstance = FindObjectOfType<TImerScript>();

  // 4. The drop point at the job's drop position, unturned.
  if (job && jobs->_dropPoint && job->_dropPoint)
    Instantiate(jobs->_dropPoint, job->_dropPoint->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // 5. The countdown loaded with the job's time.
  if (TImerScript* timer = _tyminstance.get(); timer && job) timer->ConvertSecondsToMinutes(job->_timers);

  // 6. No route sign and, in bus mode, no station while the job runs.
  for (const auto& sign : pm.Mission) SetOn(sign, false);
  pm.MissionSelectActive(false);

  // 7. The job's route sign and only this city's pick point.
  if (c >= 0 && c <= 3) {
    SetOn(Entry(pm.Mission, 6 * c + j), true);
    pm.PickPointActive(c, 0);
    pm.MissionNum = 6 * c + j;
  }

  // 8. - 9. The HUD for the job, the vehicle released.
  pm.AcceptMission();
  pm.PlayerHoltGo();

  // 10. The city's waiting trailer or passenger stop.
  SetOn(Entry(pm.PlayerTrailer, c), true);

  // 11. - 13. The job runs: the clock bar from empty, the countdown started.
  pm.MissionActive = true;
  if (Slider* clock = pm.FuelSlider.get(); clock && job) clock->SetRange(clock->minValue(), job->_timers);
  pm.FullFuel();
  if (TImerScript* timer = _tyminstance.get()) timer->startCounter = true;
}

const MethodTable& NewAcceptButtonScript::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("CurrCityMission", &NewAcceptButtonScript::CurrCityMission)
                                   .Add("AcceptClickButton", &NewAcceptButtonScript::AcceptClickButton);
  return t;
}

void NewAcceptButtonScript::VisitSceneRefs(SceneRefVisitor& v) const {
  // The job table and the clock are found at start.
  v.Optional("ThisButton", ThisButton, "left empty: readying a row's own button would open a locked row");
}
