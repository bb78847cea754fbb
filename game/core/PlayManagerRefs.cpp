/*
 * Hands PlayManager's scene references to a visitor, each with its field name and the terms on
 * which it may be empty. Need makes a reference required in whichever scene is visited, while
 * NeedIn makes it required in the named scene and elsewhere reports it with a reason. NeedIn
 * compares against the active scene's name at the moment of the call, so the scene being checked
 * has to be the active one during the visit. Nothing here changes the manager.
 */
#include "game/core/PlayManager.h"

namespace {
// Passed as the reason with each reference required only in PlayOne. It must stay non-empty,
// because an empty reason is how Report marks a reference as needed.
constexpr const char* kDriving = "the driving HUD, the map and the job board are the driving scene's";
}  // namespace

// The references the scene builders give the manager, in the header's order. The start place,
// the player's vehicle and the open station are set while playing, not by the scene.
void PlayManager::VisitSceneRefs(SceneRefVisitor& v) const {
  // An array is reported entry by entry: three spawn points give SpawnPoints[0] to SpawnPoints[2],
  // each set or empty, while an array without entries gives one unset report under the plain name.
  v.Need("SpawnPoints", SpawnPoints);
  v.Need("PlayerNameText", PlayerNameText);
  v.NeedIn("PlayOne", "bottomUI", bottomUI, kDriving);
  v.Need("ExitPanel", ExitPanel);
  v.Need("LoadingScreen", LoadingScreen);
  v.Need("HandBrake_UI", HandBrake_UI);
  v.Need("CityMapPanel", CityMapPanel);
  // Tied to Home, unlike the other scene-bound references here, which are tied to PlayOne; in
  // PlayOne this label may therefore be empty.
  v.NeedIn("Home", "city_bus_text", city_bus_text, "the header that names the choice is the selection scene's");
  v.NeedIn("PlayOne", "playUIs", playUIs, kDriving);
  v.Need("TutorialPanel", TutorialPanel);
  v.Need("StartTut", StartTut);
  v.Need("AcceleratorTut", AcceleratorTut);
  v.Need("TrailerTut", TrailerTut);
  v.Need("MapTut", MapTut);
  v.Need("NewTut", NewTut);
  v.Need("PlayPanel", PlayPanel);
  v.Need("TimerPanel", TimerPanel);
  v.Need("MiniMap", MiniMap);
  v.Need("MiniButton", MiniButton);
  v.Need("GoodsPanel", GoodsPanel);
  v.Need("TimeOutPanel", TimeOutPanel);
  v.Need("PausePanel", PausePanel);
  v.Need("SettingPanel", SettingPanel);
  v.Need("InfoPanel", InfoPanel);
  v.Need("StorePanel", StorePanel);
  v.Need("CompletePanel", CompletePanel);
  v.Need("HomeGarage", HomeGarage);
  v.Need("GarageMiddlePanel", GarageMiddlePanel);
  v.Need("JobPanel", JobPanel);
  v.Need("ProfileTopPanel", ProfileTopPanel);
  v.Need("ProfileBottomPanel", ProfileBottomPanel);
  v.Need("FinePanel", FinePanel);
  v.Need("GoodsInfoPanel", GoodsInfoPanel);
  v.Need("MinMapObj", MinMapObj);
  v.Need("TruckPanel", TruckPanel);
  v.Need("TrailerPanel", TrailerPanel);
  v.Need("QualityPanel", QualityPanel);
  v.Need("SteerOn", SteerOn);
  v.Need("TouchOn", TouchOn);
  v.Need("AccelerometerOn", AccelerometerOn);
  v.NeedIn("PlayOne", "shache", shache, kDriving);
  v.NeedIn("PlayOne", "FuelSlider", FuelSlider, kDriving);
  v.NeedIn("PlayOne", "GoodsDamageSlider", GoodsDamageSlider, kDriving);
  v.Need("EffectSlider", EffectSlider);
  v.Need("MusicSlider", MusicSlider);
  v.NeedIn("PlayOne", "PickPoints", PickPoints, kDriving);
  v.NeedIn("PlayOne", "CourierCompany", CourierCompany, kDriving);
  v.NeedIn("PlayOne", "CourierName", CourierName, kDriving);
  v.NeedIn("PlayOne", "CourierType", CourierType, kDriving);
  v.NeedIn("PlayOne", "TypeName", TypeName, kDriving);
  v.NeedIn("PlayOne", "CourierDest", CourierDest, kDriving);
  v.NeedIn("PlayOne", "CourierTime", CourierTime, kDriving);
  v.NeedIn("PlayOne", "CostText", CostText, kDriving);
  v.NeedIn("PlayOne", "TrailerImage", TrailerImage, kDriving);
  v.NeedIn("PlayOne", "TrailerSprite", TrailerSprite, kDriving);
  v.Need("CityNameText", CityNameText);
  v.NeedIn("PlayOne", "MissionTrigger", MissionTrigger, kDriving);
  v.NeedIn("PlayOne", "missionButArray", missionButArray, kDriving);
  // A reported index leads back to the job: with six routes per city, Mission[8] is job 2 of city
  // 1, since 6 * 1 + 2 = 8.
  v.NeedIn("PlayOne", "Mission", Mission, kDriving);
  v.NeedIn("PlayOne", "PlayerTrailer", PlayerTrailer, kDriving);
  v.NeedIn("PlayOne", "GoodsInfoText", GoodsInfoText, kDriving);
  v.NeedIn("PlayOne", "MissionRoadText", MissionRoadText, kDriving);
  v.NeedIn("PlayOne", "TravelPassangerText", TravelPassangerText, kDriving);
  v.Need("GoldText", GoldText);
  // Required in both kinds of scene, because CurrentSelectTruck switches these vehicles wherever
  // it runs. Entry 0 matters most: DrivenTruck falls back to it when the stored choice is outside
  // the array.
  v.Need("playerTruck", playerTruck);
  v.NeedIn("PlayOne", "EngineStart_UI", EngineStart_UI, kDriving);
  v.NeedIn("PlayOne", "Meter2", Meter2, kDriving);
  v.NeedIn("PlayOne", "Meter4", Meter4, kDriving);
  v.NeedIn("PlayOne", "DistaceText", DistaceText, kDriving);
  v.NeedIn("PlayOne", "SpeedText", SpeedText, kDriving);
  v.NeedIn("PlayOne", "SpeedFineText", SpeedFineText, kDriving);
  v.NeedIn("PlayOne", "bottomUI_bottomParent", bottomUI_bottomParent, kDriving);
  v.NeedIn("PlayOne", "bottomUI_topParent", bottomUI_topParent, kDriving);
  v.NeedIn("PlayOne", "MapTransform", MapTransform, kDriving);
  v.NeedIn("PlayOne", "GFI", GFI, kDriving);
  v.NeedIn("PlayOne", "GBI", GBI, kDriving);
  v.NeedIn("PlayOne", "HeadLight_On_UI", HeadLight_On_UI, kDriving);
  v.NeedIn("PlayOne", "LeftIn", LeftIn, kDriving);
  v.NeedIn("PlayOne", "RightIn", RightIn, kDriving);
  v.NeedIn("PlayOne", "turnBothLightOn", turnBothLightOn, kDriving);
  v.NeedIn("PlayOne", "PassangerBoardPanel", PassangerBoardPanel, kDriving);
}
