#include "ads/publisher/DravoSdk.h"

#include <array>
#include <cstdlib>

#include "ads/promo/MoreGames.h"
#include "ads/publisher/QuitGameNormal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// "{0:D2}": at least two digits, a minus sign before a negative number.
std::string D2(int n) {
  const int magnitude = std::abs(n);
  std::string digits = (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  return n < 0 ? "-" + digits : digits;
}

}  // namespace

DravoSdk* DravoSdk::Instance() {
  if (!_instance && World::Exists()) _instance = FindObjectOfType<DravoSdk>();
  return _instance.get();
}

void DravoSdk::Awake() {
  // The Android host addresses the bridge by this name, so a copy is named before it goes.
  gameObject()->name = "DravoSdk";
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  DontDestroyOnLoad(gameObject());
  AndroidHost::SetReceiver("DravoSdk", &DravoSdk::HostMessage);
}

void DravoSdk::Start() { OnInit(); }

void DravoSdk::OnInit() {
  // a. Once per process.
  if (!IsAdInitDone) {
    IsAdInitDone = true;
    InitVideoAd();
  }
  // b. At every start of the surviving bridge.
  InitMoreGame();
}

void DravoSdk::InitVideoAd() {
  // a.-b. A missing key reads as now, so the cool-down is over at once.
  const std::string now = Clock::Now().ToString();
  const std::string stored = PlayerPrefs::GetString(watchVideoTimeTag, now);
  // c. A text that is not a date-time counts as missing, and start-up goes on.
  std::optional<DateTime> at = DateTime::Parse(stored);
  if (!at) {
    Log::Warning("\"watchVideoTime\" is not a date-time; the cool-down counts as over");
    at = DateTime::Parse(now);
  }
  nextWatchDateTime = *at;
}

void DravoSdk::InitMoreGame() {
  if (moregameObj) curMoreGameObj = Instantiate(moregameObj);
}

void DravoSdk::ShowInterstitial() {
  if (AndroidHost::IsAndroid()) curTime = static_cast<float>(Time::time);
}

void DravoSdk::RateApp() { MoreGames::RateCurApp(); }

void DravoSdk::OpenMoreGame() { Application::OpenURL(pre_url + developerId); }

void DravoSdk::OnQuitGame() {
  if (QuitGameNormal* dialog = QuitGameNormal::Instance()) dialog->ShowUI();
}

void DravoSdk::showToast(const std::string& message) {
  // a.
  if (!AndroidHost::IsAndroid()) return;
  // b.
  const JavaObject player = AndroidHost::FindClass(AndroidHost::kPlayerClass);
  const JavaObject activity = AndroidHost::GetStatic(player, "currentActivity");
  // c.-d. The runnable holds its own copy of the message.
  AndroidHost::RunOnUiThread(activity, [activity, message] {
    const JavaObject toastClass = AndroidHost::FindClass("android.widget.Toast");
    // e. The toast class is let go whether the calls work or not; a failure passes on.
    struct Releaser {
      const JavaObject& handle;
      ~Releaser() { AndroidHost::Release(handle); }
    } release{toastClass};
    const JavaObject toast = AndroidHost::CallStatic(toastClass, "makeText", activity, message, 1);
    AndroidHost::CallVoid(toast, "show");
  });
}

void DravoSdk::OnExit() {
  if (currentActivity) AndroidHost::CallStatic(currentActivity, "OnQuit");
}

void DravoSdk::ToastTextTest(const std::string& text) {
  if (currentActivity) AndroidHost::CallStatic(currentActivity, "ToastText", text);
}

void DravoSdk::VideoSuc() { Log::Info("Video Suc!!!"); }
void DravoSdk::TestVideoSuc() { Log::Info("watch video suc!!"); }
void DravoSdk::ReleaseSdk() { Log::Info("OnDestroy!"); }

void DravoSdk::SetLastWatchTime() {
  nextWatchDateTime = Clock::Now().AddSeconds(collingDownTime);
  PlayerPrefs::SetString(watchVideoTimeTag, nextWatchDateTime.ToString());
}

bool DravoSdk::IsCoolingDownOver() { return Clock::Now() > nextWatchDateTime; }

std::string DravoSdk::GetCoolingDownTime() {
  const TimeSpan left = nextWatchDateTime - Clock::Now();
  return D2(left.Minutes()) + ":" + D2(left.Seconds());
}

std::string DravoSdk::adTag() const { return "default"; }

void DravoSdk::InitAd() { (void)AndroidHost::platform(); }

void DravoSdk::HostMessage(const std::string& method, const std::string& /*argument: never read*/) {
  using Receiver = void (DravoSdk::*)();
  struct Entry {
    const char* name;
    Receiver receiver;
  };
  static constexpr std::array<Entry, 3> kReceivers{{
      {"VideoSuc", &DravoSdk::VideoSuc},
      {"TestVideoSuc", &DravoSdk::TestVideoSuc},
      {"ReleaseSdk", &DravoSdk::ReleaseSdk},
  }};
  DravoSdk* bridge = _instance.get();
  if (!bridge || bridge->gameObject()->IsDestroying()) return;
  for (const Entry& e : kReceivers)
    if (method == e.name) return (bridge->*e.receiver)();
}

const MethodTable& DravoSdk::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("ShowInterstitial", &DravoSdk::ShowInterstitial)
                                   .Add("RateApp", &DravoSdk::RateApp)
                                   .Add("OpenMoreGame", &DravoSdk::OpenMoreGame)
                                   .Add("OnQuitGame", &DravoSdk::OnQuitGame)
                                   .Add("CloseMoreGame", &DravoSdk::CloseMoreGame)
                                   .Add("CloseQuitGame", &DravoSdk::CloseQuitGame);
  return t;
}
