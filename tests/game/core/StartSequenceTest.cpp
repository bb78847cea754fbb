/*
 * Checks what the manager does when a scene starts: which preferences it creates, which panels it
 * shows, where it puts the vehicle and whose name it displays. Tests prepare PlayerPrefs, the
 * Social user and the scene's shape first and then call Open, because creation and start read them
 * there. The sign-in answer is the exception, since it arrives frames later through a callback, so
 * those tests run frames before they check the name.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "game/ManagerFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Names = std::vector<std::string>;

class StartSequence : public ManagerFixture {};

TEST_F(StartSequence, FirstRunInTheGarageStoresTheFirstRunKeysAndShowsTheGarageMenu) {
  Open("garage");

  for (const char* key : {"ThisScene", "SpawnPoint", "ThisTruck", "xpPoints", "crTruck"}) {
    ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The default of -1 makes sure that the 0 was read from the store.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 200);
  for (const char* key : {"11", "21", "31", "41", "12", "22", "32", "42"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  // The keys above end in 1 or 2; this one checks that the first run does not go on to 3.
  EXPECT_FALSE(PlayerPrefs::HasKey("13"));

  EXPECT_EQ(Shown(Panels()), (Names{"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel"}));
  EXPECT_FALSE(On("ExitPanel"));
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(pm().PlayerNameText->text, "Guest");
  EXPECT_EQ(pm().GoldText->text, "200");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StartSequence, TheLoadedSceneDecidesThePanelsWhateverKindWasStored) {
  // Kind 0 belongs to the garage, yet "Home" is loaded: ActiveScene keeps the stored 0 while the
  // panels follow the loaded scene.
  PlayerPrefs::SetInt("ThisScene", 0);
  PlayerPrefs::SetString("name", "Ann");
  Open("Home");

  EXPECT_EQ(pm().ActiveScene, 0);
  EXPECT_EQ(Shown(Panels()), (Names{"ProfileTopPanel", "TruckPanel"}));
  EXPECT_EQ(pm().city_bus_text->text, "Select  Bus");
  EXPECT_EQ(pm().PlayerName, "Ann");
  EXPECT_EQ(pm().PlayerNameText->text, "Ann");
  EXPECT_EQ(Social::authenticateCalls(), 0);
}

TEST_F(StartSequence, TheDrivingSceneRestoresTheStoredPlayState) {
  PlayerPrefs::SetInt("ThisScene", 2);
  PlayerPrefs::SetInt("Tutorial", 0);
  PlayerPrefs::SetInt("ThisTruck", 1);
  PlayerPrefs::SetInt("SpawnPoint", 2);
  Open("PlayOne");

  EXPECT_EQ(pm().ActiveScene, 2);
  EXPECT_EQ(Shown(Panels()), (Names{"PlayPanel", "TimerPanel", "MiniMap", "MinMapObj"}));
  EXPECT_EQ(pm().TutorialOn, 0);
  EXPECT_EQ(pm().CurrentTruck, 1);
  EXPECT_FALSE(On("playerTruck0"));
  EXPECT_TRUE(On("playerTruck1"));
  EXPECT_EQ(pm().playerIns.get(), &Obj("playerTruck1"));
  EXPECT_EQ(pm().SpawnPoint.get(), &Obj("SpawnPoints2"));
  // The vehicle has been moved to start place 2 at x = 300; place 0 lies at x = 100, as the
  // fallback test shows.
  EXPECT_EQ(Obj("playerTruck1").transform()->position(), glm::vec3(300, 0, 0));
  EXPECT_TRUE(On("PickPoints0"));
  EXPECT_TRUE(On("PickPoints1"));
  EXPECT_EQ(Social::authenticateCalls(), 0);
}

TEST_F(StartSequence, StoredIndicesOutsideThisScenesArraysFallBackToEntryZeroAndStayStored) {
  PlayerPrefs::SetInt("SpawnPoint", 7);
  PlayerPrefs::SetInt("ThisTruck", 9);
  Open("PlayOne");

  EXPECT_EQ(pm().SpawnPoint.get(), &Obj("SpawnPoints0"));
  EXPECT_TRUE(On("playerTruck0"));
  EXPECT_EQ(Obj("playerTruck0").transform()->position(), glm::vec3(100, 0, 0));
  // The fallback applies to this start only: the stored 7 and 9 are not overwritten with 0.
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("ThisTruck"), 9);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StartSequence, ASceneWithoutStartPlacesOrVehiclesStartsWithoutThem) {
  shape.spawnPoints = 0;
  shape.vehicles = 0;
  Open("PlayOne");

  EXPECT_FALSE(pm().SpawnPoint);
  EXPECT_FALSE(pm().playerIns);
  // The first-run key is written even though the scene has no start place to which it could refer.
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint", -1), 0);
  EXPECT_EQ(pm().city_bus_text->text, "");  // only "Home" writes it
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StartSequence, AHiddenHandbrakeLampIsSwitchedOnUnlit) {
  shape.tweak = [](PlayManager& p) { p.HandBrake_UI->SetActive(false); };
  Open("PlayOne");

  EXPECT_TRUE(On("HandBrake_UI"));
  // The object is active but its image is disabled, so the lamp is present and dark. A lamp that
  // was already shown keeps its image, as the next test checks.
  EXPECT_FALSE(Obj("HandBrake_UI").GetComponent<Image>()->enabled());
}

TEST_F(StartSequence, AShownHandbrakeLampKeepsItsImage) {
  Open("PlayOne");
  EXPECT_TRUE(Obj("HandBrake_UI").GetComponent<Image>()->enabled());
}

TEST_F(StartSequence, CreationMeasuresTheScreenAndAppliesStoredPrices) {
  Screen::width = 1920;
  Screen::height = 1080;
  PlayerPrefs::SetInt("Truck1", 0);
  PlayerPrefs::SetInt("Truck0", -1);
  shape.vehicles = 3;
  shape.tweak = [](PlayManager& p) {
    p.bottomUI->SetLocalPosition({5, 6, 7});
    p.GearUp = false;
  };
  Open("garage");

  EXPECT_EQ(DeviceUtil::scaleX, 1.5f);
  // Truck1's stored 0 replaces its price, the stored -1 of Truck0 does not get into the list, and
  // vehicle 2, with nothing stored, keeps the scene's 2000.
  EXPECT_EQ(pm().TruckPrice, (std::vector<int>{0, 0, 2000}));
  EXPECT_EQ(pm().origPos, glm::vec3(5, 6, 7));
  // The tweak set this to false, so creation must have switched it on.
  EXPECT_TRUE(pm().GearUp);
}

struct SignInCase {
  bool signedIn;
  const char* user;
  const char* storedName;  // nullptr: no "name" stored
  const char* shown;
  const char* nameAfter;  // nullptr: still no "name"
};
void PrintTo(const SignInCase& c, std::ostream* os) {
  *os << (c.signedIn ? std::string("signed in as ") + c.user : std::string("signed out"))
      << (c.storedName ? std::string(", stored ") + c.storedName : std::string(", nothing stored"));
}

class SignIn : public ManagerFixture, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignIn, TheGarageShowsTheSignedInNameOrTheStoredOneOrGuest) {
  const SignInCase& c = GetParam();
  // Set before Open, because the garage's start already makes the authenticate call.
  Social::SetLocalUser(c.signedIn, c.user);
  if (c.storedName) PlayerPrefs::SetString("name", c.storedName);
  Open("garage");
  EXPECT_EQ(Social::authenticateCalls(), 1);

  Frames(1);  // the callback comes a frame after the start
  EXPECT_EQ(pm().PlayerNameText->text, c.shown);
  EXPECT_EQ(pm().PlayerName, c.shown);
  // "Guest" is only displayed; when nobody is signed in and no name was stored, the key must stay
  // absent.
  if (c.nameAfter)
    EXPECT_EQ(PlayerPrefs::GetString("name"), c.nameAfter);
  else
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

// A signed-in name wins over the stored one and replaces it, so "Bob" becomes "Ada"; signed out,
// the stored name is used and kept.
INSTANTIATE_TEST_SUITE_P(Cases, SignIn,
                         ::testing::Values(SignInCase{true, "Ada", nullptr, "Ada", "Ada"},
                                           SignInCase{true, "Ada", "Bob", "Ada", "Ada"},
                                           SignInCase{false, "", nullptr, "Guest", nullptr},
                                           SignInCase{false, "", "Bob", "Bob", "Bob"}),
                         PrintedCaseName{});

TEST_F(StartSequence, ASignInAnsweredAfterTheGarageWasLeftTouchesNothing) {
  Social::SetLocalUser(true, "Ada");
  // The answer takes three frames, so it falls after the change to "Home" and within the five
  // frames run below, when the manager that asked has been left behind.
  Social::callbackFrames = 3;
  Open("garage");
  SceneManager::LoadScene("Home");
  Frames(5);

  EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  // The manager read here is the one in "Home"; with no name stored its text stays empty, and the
  // late answer must not fill it.
  EXPECT_EQ(pm().PlayerNameText->text, "");
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
