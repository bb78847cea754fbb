/*
 * Calls the manager's smaller operations one at a time and checks what they leave in the texts,
 * panels, stored preferences, clock and list of opened links. Apart from the static city lookup,
 * the tests need `Open` first, since it builds the scene that `pm()` and `Obj()` reach into, and
 * `shape` has to be filled before that. Start-up already writes preferences and texts, so several
 * tests change a value afterwards to tell the operation's work from the start-up's.
 */
#include <gtest/gtest.h>

#include "ads/promo/Sprite_Saver.h"
#include "game/ManagerFixture.h"
#include "platform/media/Camera.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class ManagerOperations : public ManagerFixture {};

TEST_F(ManagerOperations, TheProfileShowsTheStoredPlayerNameOrGuestAndTheMoney) {
  Open("garage");
  // Written after `Open`, which has already loaded the starting 200, so the profile has to read
  // the store again to show 350.
  PlayerPrefs::SetInt("MyMoney", 350);
  pm().GetPlayerProfile();
  EXPECT_EQ(pm().PlayerNameText->text, "Guest");
  EXPECT_EQ(pm().GoldText->text, "350");
  EXPECT_EQ(pm().Gold, 350);

  PlayerPrefs::SetString("PlayerName", "Zoe");
  pm().GetPlayerProfile();
  EXPECT_EQ(pm().PlayerName, "Zoe");
  EXPECT_EQ(pm().PlayerNameText->text, "Zoe");
}

TEST_F(ManagerOperations, SmallScreenOperations) {
  Open("PlayOne");

  // The clock and the flag are separate, so both are set by hand and both must come back; a clock
  // left at 0 would keep the game frozen.
  Time::timeScale = 0.0f;
  pm().PauseGame = true;
  pm().GameContinue();
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(pm().PauseGame);

  // Raised first, since the check below would otherwise pass on panels that were down from the
  // start.
  for (const char* t : {"TutorialPanel", "StartTut", "AcceleratorTut", "TrailerTut", "MapTut", "NewTut"})
    Obj(t).SetActive(true);
  // 42 brings up no page, which leaves just the closing part to see: all six go down,
  // `TutorialPanel` included.
  pm().TutorialSetting(42);
  for (const char* t : {"TutorialPanel", "StartTut", "AcceleratorTut", "TrailerTut", "MapTut", "NewTut"})
    EXPECT_FALSE(On(t)) << t;

  pm().ShowCityMapPanel();
  EXPECT_TRUE(On("CityMapPanel"));
  // The comparison is exact, so the two spaces are part of the expected text.
  EXPECT_EQ(pm().city_bus_text->text, "Select  City");
}

TEST_F(ManagerOperations, ResetSaveDataForgetsEverythingUntilTheNextStart) {
  Open("garage");
  PlayerPrefs::SetString("watchVideoTime", "x");
  pm().ResetSaveData();
  for (const char* key : {"ThisScene", "MyMoney", "11", "Tutorial", "watchVideoTime"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_TRUE(Logged("Data Reset Done"));
  EXPECT_EQ(pm().Gold, 200);  // nothing is reloaded

  // Starting again on the emptied store writes the first-run values back: 200 for the money and 1
  // under key 11.
  Open("garage");
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("11"), 1);
}

TEST_F(ManagerOperations, SaveDataCheckAndQuitGameChangeNoMoreThanTheyShould) {
  Open("garage");
  // Clears the unsaved mark left by the start-up's writes, so that a mark found below could come
  // only from `SaveDataCheck`.
  PlayerPrefs::Flush();
  pm().SaveDataCheck();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

  pm().QuitGame();
  EXPECT_EQ(PlayerPrefs::GetInt("ChartBoostOn"), 1);
  // `QuitGame` stores its flag but does not ask the application to end.
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ManagerOperations, LinksOpenTheHoldersFirstLinkOrTheGivenOne) {
  Open("garage");
  pm().Gamelink();  // no holder: nothing to open
  EXPECT_TRUE(Application::openedUrls().empty());

  // Created after the first call, so `Gamelink` must look for the holder each time it runs.
  auto* holder = GameObject::Create("Sprite_Saver")->AddComponent<Sprite_Saver>();
  holder->s1Link = "https://example.com/one";
  pm().Gamelink();
  pm().MoreGames("https://example.com/more");
  // Comparing the whole list checks the order too, and that the call without a holder added
  // nothing.
  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.com/one", "https://example.com/more"}));
}

TEST_F(ManagerOperations, SceneOneClearsTheMainCameraToBlack) {
  Open("garage");
  pm().SceneOne();  // no camera: nothing happens

  GameObject* go = GameObject::Create("MainCamera");
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<Camera>();
  pm().SceneOne();
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor, Color::black());
  // Covers both calls, so the one without a camera must also have passed without logging an error.
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ManagerOperations, CityNamesOutsideTheFourReadAsBudapest) {
  EXPECT_EQ(PlayManager::GetCurCityName("Vienna"), "Vienna");
  EXPECT_EQ(PlayManager::GetCurCityName("Warsaw"), "Warsaw");
  EXPECT_EQ(PlayManager::GetCurCityName(""), "Budapest");
  // Upper and lower case count in the match, so this spelling falls to the default city.
  EXPECT_EQ(PlayManager::GetCurCityName("vienna"), "Budapest");
}

TEST_F(ManagerOperations, TheBoardIsFilledForTheCurrentCityAtStart) {
  shape.boardRows = 2;
  Open("PlayOne");
  // The board already carries the Budapest heading from the start-up, as the next test shows, so
  // `JobStatus` has to replace every text checked below.
  NewGameManager::instance->_currentCityNo = 1;
  pm().JobStatus();

  EXPECT_EQ(pm().CityNameText->text, "BUS STATION - Frankfurt");
  EXPECT_EQ(pm().CourierCompany[0]->text, "Warsaw");
  EXPECT_EQ(pm().CourierCompany[1]->text, "Budapest");
  EXPECT_EQ(pm().CostText[0]->text, "$1000");
  EXPECT_EQ(pm().CostText[1]->text, "$1200");
}

TEST_F(ManagerOperations, ACityOutsideTheTableLeavesTheBoardAsItIs) {
  shape.boardRows = 1;
  Open("PlayOne");
  EXPECT_EQ(pm().CityNameText->text, "BUS STATION - Budapest");
  // Past the end of the table: the number must be tested before it is used as an index, and before
  // the first text is written, or the board would be left half changed.
  NewGameManager::instance->_currentCityNo = 7;
  pm().JobStatus();
  EXPECT_EQ(pm().CityNameText->text, "BUS STATION - Budapest");
  EXPECT_EQ(pm().CostText[0]->text, "$1000");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ManagerOperations, PickPointsShowOneCityOrAll) {
  Open("PlayOne");
  pm().PickPointActive(1, 0);
  EXPECT_EQ(Shown({"PickPoints0", "PickPoints1"}), (std::vector<std::string>{"PickPoints1"}));
  // No group has the number 9, yet the group shown by the call before is hidden, so no stale pick
  // points stay on the map.
  pm().PickPointActive(9, 0);
  EXPECT_TRUE(Shown({"PickPoints0", "PickPoints1"}).empty());
  // With 1 as the second argument both groups appear, although the first argument names only city
  // 0.
  pm().PickPointActive(0, 1);
  EXPECT_EQ(Shown({"PickPoints0", "PickPoints1"}).size(), 2u);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ManagerOperations, ChoosingAVehicleShowsOnlyItAndStoresIt) {
  shape.vehicles = 3;
  Open("Home");
  // The index is set first because `CurrentSelectTruck` reads it. Afterwards the visible model,
  // the stored number and `playerIns` must all agree on vehicle 2.
  pm().CurrentTruck = 2;
  pm().CurrentSelectTruck();
  EXPECT_EQ(Shown({"playerTruck0", "playerTruck1", "playerTruck2"}), (std::vector<std::string>{"playerTruck2"}));
  EXPECT_EQ(PlayerPrefs::GetInt("ThisTruck"), 2);
  EXPECT_EQ(pm().playerIns.get(), &Obj("playerTruck2"));
}

TEST_F(ManagerOperations, TheVehiclePanelToggleOutsideTheShopPutsTheVehicleBackOnTheHud) {
  Open("PlayOne");
  // Moved away from the start place, so that finding it at (100, 0, 0) below proves the reset.
  Obj("playerTruck0").transform()->SetPosition({9, 9, 9});
  Time::timeScale = 0.0f;
  pm().TruckPanelC();

  // The driving scene's start-place reset shows the HUD, which hides the panel again.
  EXPECT_EQ(Obj("playerTruck0").transform()->position(), glm::vec3(100, 0, 0));
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(On("PlayPanel"));
  EXPECT_FALSE(On("TruckPanel"));
}

TEST_F(ManagerOperations, TheVehiclePanelToggleInTheShopOpensAndCloses) {
  Open("Home");
  // The shop opens with the panel up, so the first toggle closes it. If it began closed, the
  // checks below would all be reversed.
  ASSERT_TRUE(On("TruckPanel"));
  pm().TruckPanelC();
  EXPECT_FALSE(On("TruckPanel"));
  EXPECT_TRUE(On("PlayPanel"));
  pm().TruckPanelC();
  EXPECT_TRUE(On("TruckPanel"));
}

}  // namespace
