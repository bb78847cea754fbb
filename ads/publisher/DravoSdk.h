#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/services/AndroidHost.h"

// The publisher SDK bridge: the one way to the publisher's services. It keeps across scene
// loads, starts once per process, routes the menus' rate, more-games and quit requests, stamps
// the game's interstitial requests and takes the Android host's few messages.
class DravoSdk : public Behaviour {
public:
  using Callback = std::function<void()>;

  Prefab moregameObj;
  Ref<GameObject> curMoreGameObj;
  JavaObject currentActivity;  // nothing assigns it
  float curTime = 0.0f;
  std::string _log;
  // The store's developer page up to and including "id=", and the developer's id in query form
  // (a blank is "+"); both settings.
  std::string pre_url;
  std::string developerId;

  static inline Ref<DravoSdk> _instance;
  static inline bool IsAdInitDone = false;
  static inline DateTime nextWatchDateTime = DateTime::MinValue();
  static inline std::string watchVideoTimeTag = "watchVideoTime";
  static inline float collingDownTime = 3600.0f;

  static constexpr int POS_TOP = 0;
  static constexpr int POS_BTOM = 1;
  static constexpr int TYPE_BIG = 0;
  static constexpr int TYPE_SMALL = 1;

  static inline Event VideoComplete;

  // The registered bridge; when none is registered, an active one found in the loaded scenes.
  static DravoSdk* Instance();

  void Awake() override;
  void Start() override;

  void OnInit();
  void InitVideoAd();
  // Records when the game asked for an interstitial (on Android); shows nothing.
  void ShowInterstitial();
  void RateApp();
  void OpenMoreGame();
  void OnQuitGame();
  static void showToast(const std::string& message);
  void OnExit();
  void ToastTextTest(const std::string& text);
  void TestVideoSuc();
  void ReleaseSdk();
  static void SetLastWatchTime();
  static bool IsCoolingDownOver();
  static std::string GetCoolingDownTime();
  const std::string& logInfo() const { return _log; }

  // Accept their arguments and do nothing.
  void CloseMoreGame() {}
  void CloseQuitGame() {}
  void LoadBannerAd() {}
  void HideBannerAd() {}
  void ShowBannerAd() {}
  void CloseBanner() {}
  static void PlayVideo(const Callback&) {}
  static void ShowVideoAd(const Callback&) {}
  static void ShowAd() {}
  static void ShowAd(const std::string&) {}
  static void ShowAd(const std::string&, const Callback&) {}
  static void ShowAd(const std::string&, const Callback&, const Callback&) {}
  static void ShowAd(const std::string&, const Callback&, const Callback&, const Callback&) {}
  static void ShowAd(const std::string&, const Callback&, const Callback&, const Callback&, const Callback&) {}

  // The Android host's messages to the object named "DravoSdk" reach the registered bridge only,
  // and only these three receivers: nothing else of the class can be called from outside.
  static void HostMessage(const std::string& method, const std::string& argument);

  const MethodTable& Methods() const override;

private:
  static constexpr int AD_DURATION = 120;

  void InitMoreGame();
  void VideoSuc();
  std::string adTag() const;

  void InitAd();
  void CreateVideoAd() {}
  void LoadAdmobVideoAd() {}
  void PlayAdmobVideoAd() {}
  void CreateBannerAd() {}
  void CreateInterstitialAd() {}
  void LoadInterstitialAd() {}
  void ShowAdmobInterstitialAd() {}
  void OnAdClosed(const Object*, const std::string&) {}

  friend class DravoSdkProbe;  // tests reach the private members
};
