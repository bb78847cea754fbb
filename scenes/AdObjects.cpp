/*
 * Creates the ad components of a scene, each on a node of its own, with the scene kind deciding
 * how many. PlayOne gets the six common ones, Home all nine, and other kinds eight.
 */
#include "scenes/AdObjects.h"

#include "ads/networks/AdMobBanner.h"
#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/AdmobRetryInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "ads/networks/FacebookBaner.h"
#include "ads/networks/FacebookadManagervideo.h"
#include "ads/networks/PlacementIntAds.h"
#include "ads/networks/PlacementVideoAds.h"
#include "ads/networks/chart_Ads.h"
#include "scenes/SceneKit.h"

void AdObjects::Build(SceneCore::Kind kind) {
  // Ids and test flags come from the settings file through the wrappers' own defaults.
  SceneKit::Node("AdmobManagerInt")->AddComponent<AdmobManagerInt>();
  SceneKit::Node("AdmobRetryInt")->AddComponent<AdmobRetryInt>();
  SceneKit::Node("FacebookAdManagerInt")->AddComponent<FacebookAdManagerInt>();
  SceneKit::Node("PlacementIntAds")->AddComponent<PlacementIntAds>();
  SceneKit::Node("PlacementVideoAds")->AddComponent<PlacementVideoAds>();
  SceneKit::Node("chart_Ads")->AddComponent<chart_Ads>();

  // Order matters here: whatever is added below this return is absent from PlayOne, so a component
  // that every scene needs belongs above it.
  if (kind == SceneCore::Kind::PlayOne) return;  // no banner over the drive
  SceneKit::Node("FacebookBaner")->AddComponent<FacebookBaner>();
  SceneKit::Node("AdMobBanner")->AddComponent<AdMobBanner>();
  if (kind == SceneCore::Kind::Home) SceneKit::Node("FacebookadManagervideo")->AddComponent<FacebookadManagervideo>();
}
