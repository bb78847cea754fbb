#include "game/jobs/ResultCounter.h"

#include <cmath>

#include "game/core/WholeNumbers.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

// ---- hooks

void ResultCounter::Start() {
  _thistext = gameObject()->GetComponent<Text>();
  if (logsAtStart_) Log::Info("$");
}

void ResultCounter::Update() {
  Text* label = _thistext.get();

  // 1. The editor's shortcut to the target; step 3 writes over its bare text.
  if (_dbgTest) {
    _dbgTest = false;
    _rewards = _earnedRewards;
    if (label) label->text = Format::Float(_rewards);
  }

  // 2. Towards the target; once there the flag drops and an overshoot is taken back.
  if (_startCounter) {
    if (_rewards < _earnedRewards) {
      if (counting_ == Counting::Jumps)
        _rewards = _earnedRewards;
      else
        _rewards += static_cast<float>(WholeNumbers::Truncated(Time::deltaTime * 9000.0).value_or(0));
    } else {
      _startCounter = false;
      _rewards = _earnedRewards;
    }
  }

  // 3. Every frame, idle or not.
  if (label) label->text = "$" + Format::Float(shown_ == Shown::WithoutSign ? std::fabs(_rewards) : _rewards);
}

void ResultCounter::VisitSceneRefs(SceneRefVisitor& v) const {
  if (started())
    v.Need("_thistext", _thistext);
  else
    v.Optional("_thistext", _thistext, "fetched when the counter first starts, with its page");
}
