/*
 * Start either slides the popup in or hides the splash screen; both buttons raise a static flag,
 * which the next Update turns into the slide out.
 */
#include "ads/promo/StartPromp.h"

#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr float kSplashSeconds = 10.0f;
}

void StartPromp::Start() {
  if (startupAdShown) {
    splashScreen->SetActive(false);
  } else {
    start_popup->PlayForward();
    startupAdShown = true;
  }
  // Drops a press left unread by an earlier scene, which would slide this popup out at once.
  startup = false;
}

void StartPromp::Update() {
  if (startup) {
    start_popup->PlayBackwards();
    startup = false;
  }
  if (timer >= 0.0f) timer -= Time::deltaTime;
  if (timer <= 0.0f) {
    splashScreen->SetActive(false);
    // Rearms the countdown, so the hiding repeats every 10 s.
    timer = kSplashSeconds;
  }
}

void StartPromp::Nothanks() { startup = true; }

void StartPromp::Yes_sure() {
  startup = true;
  PlayerPrefs::SetInt("startupoffer", 1);
}

const MethodTable& StartPromp::Methods() const {
  static const MethodTable t =
      MethodTable().Add("Nothanks", &StartPromp::Nothanks).Add("Yes_sure", &StartPromp::Yes_sure);
  return t;
}
