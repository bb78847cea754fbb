#include "ads/promo/Exit_Ads.h"

#include "ads/promo/Sprite_Saver.h"
#include "ads/publisher/PublisherSettings.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Log.h"
#include "platform/net/WWWForm.h"
#include "platform/net/WebRequest.h"

void Exit_Ads::Start() {
  // 1. The pictures only when the holder has its first one.
  Sprite_Saver* holder = Sprite_Saver::_Instance.get();
  if (holder && holder->s1) {
    adsImg1->sprite = holder->s1;
    adsImg2->sprite = holder->s2;
    adsImg3->sprite = holder->s3;
  }

  // 2.
  Log::Info("Trying to push user data to server");

  // The key and the endpoint are checked before anything is sent; neither line names them.
  std::optional<std::string> apiKey = PublisherSettings::ApiKey();
  if (!apiKey) {
    Log::Info("No valid publisher API key is set; the device information is not sent");
    return;
  }
  if (!WebRequest::IsAllowedEndpoint(phpURLUserData, insecureEndpoint)) {
    Log::Warning("The user-data endpoint is not an https address; the device information is not sent");
    return;
  }

  // 3.-4.
  WWWForm form;
  form.AddField("apiKey", std::move(*apiKey));
  form.AddField("deviceId", SystemInfo::deviceUniqueIdentifier);
  form.AddField("deviceName", SystemInfo::deviceModel);
  form.AddField("ramSize", std::to_string(SystemInfo::systemMemorySize));
  form.AddField("osVersion", SystemInfo::operatingSystem);
  form.AddField("userType", "1");

  // 5. Started and left to itself.
  WebRequest::Post(phpURLUserData, form, {}, insecureEndpoint);
}
