#include "game/jobs/TImerScript.h"

#include <algorithm>
#include <cmath>

#include "game/core/PlayManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"

namespace {
constexpr const char* kNoTime = "00 : 00";
}  // namespace

// ---- hooks

void TImerScript::Awake() { instance = this; }

void TImerScript::Start() { timerText = GetComponent<Text>(); }

void TImerScript::Update() {
  // 1. The count, while it runs.
  if (startCounter) Count();

  // 2. - 3. The time left, running or not; without a job there is no time to show.
  Show(JobRunning() ? TimeText(minutes, seconds) : std::string(kNoTime));
}

// ---- operations

void TImerScript::ConvertSecondsToMinutes(float totalSeconds) {
  _thetimetaken = 0.0f;
  const float whole = std::trunc(totalSeconds);
  seconds = std::fmod(whole, 60.0f);
  minutes = std::trunc(whole / 60.0f);
}

void TImerScript::ResetTImer() {
  Show(kNoTime);
  seconds = 0.0f;
  minutes = 0.0f;
}

std::string TImerScript::TimeText(float minutes, float seconds) {
  // The frame the count stops on may leave the seconds a hair below zero; that reads as 0.
  const float shownSeconds = std::max(seconds, 0.0f);
  const std::string m = Format::Float(minutes);
  const std::string s = Format::F0(shownSeconds);
  const bool padMinutes = minutes < 10.0f;
  const bool padSeconds = std::round(shownSeconds) < 10.0f;
  return (padMinutes ? "0" : "") + m + " : " + (padSeconds ? "0" : "") + s;
}

// ---- steps

void TImerScript::Count() {
  // 1. A second goes by, or a minute rolls over (that frame counts no time), or the time is up.
  if (seconds > 0.0f) {
    seconds -= Time::deltaTime;
    _thetimetaken += Time::deltaTime;
  } else if (minutes > 0.0f) {
    seconds = 60.0f;
    minutes -= 1.0f;
  } else if (minutes == 0.0f) {
    startCounter = false;
    Show(kNoTime);
    // The count has stopped, so the time-out panel opens only once.
    if (JobRunning()) PlayManager::instance->PanelSettings(20);
  }

  // 2. A job that ended stops the count at once.
  if (!JobRunning()) {
    startCounter = false;
    Show(kNoTime);
  }
}

bool TImerScript::JobRunning() {
  const PlayManager* pm = PlayManager::instance.get();
  return pm && pm->MissionActive;
}

void TImerScript::Show(const std::string& text) {
  if (Text* label = timerText.get()) label->text = text;
}

const MethodTable& TImerScript::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("ConvertSecondsToMinutes", &TImerScript::ConvertSecondsToMinutes)
                                   .Add("ResetTImer", &TImerScript::ResetTImer);
  return t;
}

void TImerScript::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("timerText", timerText);
}
