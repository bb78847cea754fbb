/*
 * Checks the vehicle shop: stepping through the vehicles, buying them, the money, the achievements
 * and the stat displays. Shop extends the scene's shape with the widgets and prices before
 * anything is opened; OpenShop then builds the scene and runs one refresh, and Show steps to a
 * vehicle. The open panel refreshes frame by frame, copying money and prices between the manager,
 * its texts and PlayerPrefs, so tests usually run a frame between an action and its checks.
 * Preferences that should count from the start must be set before OpenShop.
 */
#include <gtest/gtest.h>

#include "game/ManagerFixture.h"
#include "game/core/TruckConfig.h"
#include "game/jobs/Achievements.h"
#include "scenes/AchievementTable.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The manager's scene with the shop's widgets and five vehicles, vehicle 0 owned.
class Shop : public ManagerFixture {
protected:
  // A price of 0 means owned. Vehicle 1 costs exactly the 200 that a first run grants, which puts
  // it on the boundary between affordable and not.
  static constexpr int kPrices[5] = {0, 200, 6000, 12000, 20000};

  // Only describes the scene; nothing is built until Open. That leaves tests time to store
  // preferences first and lets a derived fixture wrap the tweak.
  void SetUp() override {
    ManagerFixture::SetUp();
    shape.vehicles = 5;
    shape.tweak = [](PlayManager& p) {
      GameObject* panel = p.TruckPanel.get();
      auto make = [panel](const char* name) {
        GameObject* go = GameObject::Create(name, panel->transform());
        return go;
      };
      p.NameText = make("NameText")->AddComponent<Text>();
      p.PriceText = make("PriceText")->AddComponent<Text>();
      p.BuyInGarage = make("BuyInGarage");
      p.PriceTextButton = make("PriceTextButton");
      p.DriveButton = make("DriveButton")->AddComponent<Button>();
      GameObject* prompt = make("NoCoinPromptPanel");
      // Parts 0 to 3 start active and Part4 inactive, so a lit Part4 shows that the purchase
      // attempt switched it on and not merely the panel around it.
      for (int i = 0; i < 5; ++i) GameObject::Create("Part" + std::to_string(i), prompt->transform())->SetActive(i != 4);
      prompt->SetActive(false);
      p.NoCoinPromptPanel = prompt;
      p.TruckName = {"City Hopper", "Metro Liner", "Coach 300", "Double Decker", "Intercity Coach"};
      p.TruckPrice.assign(std::begin(kPrices), std::end(kPrices));
    };
  }

  // The shop in "Home", opened at start, after one refresh.
  void OpenShop() {
    Open("Home");
    // The first-run money and the texts are written by the refresh, so a test that read them right
    // after Open would be a frame early.
    Frames(1);
    ASSERT_TRUE(On("TruckPanel"));
  }
  // The vehicle `index` shown, as the panel's buttons step to it.
  void Show(int index) {
    while (pm().CurrentTruck != index) pm().TruckNext();
    // The steps wrap around, so an index outside 0 to 4 would keep the loop above from ending.
    Frames(1);
  }
  bool Prompted() { return On("NoCoinPromptPanel") && On("Part4"); }
};

TEST_F(Shop, AFirstRunStoresTwoHundredAtTheFirstRefresh) {
  // Without this the 200 below could be money that was already stored instead of the first-run
  // grant.
  ASSERT_FALSE(PlayerPrefs::HasKey("MyMoney"));
  OpenShop();
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney", -1), 200);
  EXPECT_EQ(pm().Gold, 200);
  EXPECT_EQ(pm().GoldText->text, "200");
}

struct ShownRow {
  int index;
  const char* name;
  const char* price;
  bool owned;
};
void PrintTo(const ShownRow& r, std::ostream* os) { *os << r.name; }

class ShopShows : public Shop, public ::testing::WithParamInterface<ShownRow> {};

// Name and price of the vehicle shown; the buy widgets for one not owned, the drive only for one
// that is.
TEST_P(ShopShows, TheShownVehicleWithItsPriceAndTheDriveOnlyWhenOwned) {
  const ShownRow& row = GetParam();
  OpenShop();
  Show(row.index);
  EXPECT_EQ(pm().NameText->text, row.name);
  EXPECT_EQ(pm().PriceText->text, row.price);
  // The buy button and the price button follow the same condition and are the exact opposite of
  // the drive button.
  EXPECT_EQ(On("BuyInGarage"), !row.owned);
  EXPECT_EQ(On("PriceTextButton"), !row.owned);
  EXPECT_EQ(pm().DriveButton->interactable, row.owned);
  EXPECT_TRUE(On("playerTruck" + std::to_string(row.index)));
  EXPECT_EQ(PlayerPrefs::GetInt("ThisTruck"), row.index);
}

// GoogleTest needs unique names made of letters, digits or underscores, and the vehicle names
// contain spaces, so the index supplies them: Vehicle0, Vehicle1, Vehicle4.
INSTANTIATE_TEST_SUITE_P(Vehicles, ShopShows,
                         ::testing::Values(ShownRow{0, "City Hopper", "$ 0", true},
                                           ShownRow{1, "Metro Liner", "$ 200", false},
                                           ShownRow{4, "Intercity Coach", "$ 20000", false}),
                         [](const auto& info) { return "Vehicle" + std::to_string(info.param.index); });

TEST_F(Shop, TheStepsWrapAroundBothWays) {
  OpenShop();
  // From vehicle 0 a step back lands on 4, the last of five, and the step forward from there
  // returns to 0.
  pm().TruckPrev();
  EXPECT_EQ(pm().CurrentTruck, 4);
  EXPECT_TRUE(On("playerTruck4"));
  EXPECT_FALSE(On("playerTruck0"));
  pm().TruckNext();
  EXPECT_EQ(pm().CurrentTruck, 0);
  EXPECT_TRUE(On("playerTruck0"));
  EXPECT_EQ(PlayerPrefs::GetInt("ThisTruck"), 0);
}

struct BuyRow {
  const char* what;
  int money;
  bool bought;
  int moneyAfter;
};
void PrintTo(const BuyRow& r, std::ostream* os) { *os << r.what; }

class ShopBuys : public Shop, public ::testing::WithParamInterface<BuyRow> {};

// Vehicle 1 costs 200: one short opens the prompt and changes nothing; exactly enough buys it.
TEST_P(ShopBuys, BuyingTakesThePriceOrOpensThePrompt) {
  const BuyRow& row = GetParam();
  // Stored before the shop opens, so that the first refresh finds an amount and does not grant the
  // 200 of a first run.
  PlayerPrefs::SetInt("MyMoney", row.money);
  OpenShop();
  Show(1);
  pm().BuyTruck();
  Frames(1);
  EXPECT_EQ(Prompted(), !row.bought);
  EXPECT_EQ(pm().Gold, row.moneyAfter);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), row.moneyAfter);
  EXPECT_EQ(pm().GoldText->text, std::to_string(row.moneyAfter));
  // The preference holds the price still to be paid: 200 while the vehicle is unsold, 0 once it is
  // owned.
  EXPECT_EQ(PlayerPrefs::GetInt("Truck1", -1), row.bought ? 0 : 200);
  EXPECT_EQ(pm().DriveButton->interactable, row.bought);
  EXPECT_EQ(On("BuyInGarage"), !row.bought);
}

// At 199 the purchase is refused and the money stays; 200 leaves 200 - 200 = 0; 5000 leaves 4800.
INSTANTIATE_TEST_SUITE_P(Money, ShopBuys,
                         ::testing::Values(BuyRow{"OneShort", 199, false, 199}, BuyRow{"Exactly", 200, true, 0},
                                           BuyRow{"More", 5000, true, 4800}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Shop, BuyingAnOwnedVehicleOnlyStoresAgain) {
  OpenShop();
  // Vehicle 0 is shown after opening, so this buys at a price of 0: no prompt, no money taken, no
  // price changed.
  pm().BuyTruck();
  EXPECT_FALSE(Prompted());
  EXPECT_EQ(pm().Gold, 200);
  EXPECT_EQ(pm().TruckPrice, (std::vector<int>(std::begin(kPrices), std::end(kPrices))));
}

TEST_F(Shop, TheOpenPanelCostsNoStoreWriteWhileNothingChanges) {
  // The memory store has to be in place before the shop opens, so that the writes of the start go
  // to the store whose batches are counted.
  MemoryPrefsStore& store = PlayerPrefs::UseMemory();
  OpenShop();
  Frames(2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetInt("Truck" + std::to_string(i), -1), kPrices[i]);
  // Taken after the prices are stored, so the opening writes are part of the baseline and 30 idle
  // frames must add nothing.
  const int batches = store.BatchesWritten();
  Frames(30);
  EXPECT_EQ(store.BatchesWritten(), batches);

  // A purchase is one write of the money and the price.
  PlayerPrefs::SetInt("MyMoney", 300);
  Show(1);
  pm().BuyTruck();
  Frames(1);
  // Read from the store itself and not through PlayerPrefs, which shows that the values were
  // really written out. The money is 300 - 200 = 100.
  EXPECT_EQ(store.Contents().at("Truck1"), PrefsValue(0));
  EXPECT_EQ(store.Contents().at("MyMoney"), PrefsValue(100));
  const int afterPurchase = store.BatchesWritten();
  // Only growth is required, since the money set by the test and the step to vehicle 1 may add
  // batches of their own.
  EXPECT_GT(afterPurchase, batches);
  Frames(30);
  EXPECT_EQ(store.BatchesWritten(), afterPurchase);
}

TEST_F(Shop, TheRefreshStopsWithThePanel) {
  OpenShop();
  pm().TruckPanelDone();
  EXPECT_FALSE(On("TruckPanel"));
  EXPECT_FALSE(On("TrailerPanel"));
  EXPECT_TRUE(On("PlayPanel"));
  EXPECT_TRUE(On("MiniMap"));
  // A refresh that was still running would bring 777 into the text, so the old "200" proves that
  // it stopped.
  PlayerPrefs::SetInt("MyMoney", 777);
  Frames(2);
  EXPECT_EQ(pm().GoldText->text, "200");
}

TEST_F(Shop, MoneyGrantsStoreAtOnceAndTheVideoGrantsNothing) {
  OpenShop();
  pm().FreeGoldSuc();
  // The grant is 5000 on top of the first-run 200. No frame runs before the checks, so value,
  // preference and text must all be updated by the call.
  EXPECT_EQ(pm().Gold, 5200);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 5200);
  EXPECT_EQ(pm().GoldText->text, "5200");
  // A negative amount takes money away by the same path: 5200 - 200 = 5000.
  pm().GetMoreGold(-200);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 5000);
  EXPECT_EQ(pm().GoldText->text, "5000");

  pm().WatchVideoFreeGold();
  // Several frames leave room for a late grant, which would show up as a changed amount below.
  Frames(5);
  EXPECT_TRUE(Logged("Admob Cmt"));
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 5000);
}

TEST_F(Shop, ThePromptLeadsToTheStore) {
  OpenShop();
  // Vehicle 2 costs 6000 against 200 in hand, which is sure to open the prompt.
  Show(2);
  pm().BuyTruck();
  ASSERT_TRUE(Prompted());
  pm().PromptToStore();
  EXPECT_FALSE(On("NoCoinPromptPanel"));
  EXPECT_TRUE(On("StorePanel"));
  EXPECT_TRUE(ErrorLines().empty());
}

// ---- the vehicle achievements, tested at every store of the prices

struct AchievementRow {
  const char* what;
  bool signedIn;
  std::vector<int> bought;  // vehicles owned besides vehicle 0
  bool buy3BusFlag;         // "Buy3Bus" already 1
  int firstBuyReports, buy3BusReports;
};
void PrintTo(const AchievementRow& r, std::ostream* os) { *os << r.what; }

class ShopAchievements : public Shop, public ::testing::WithParamInterface<AchievementRow> {};

// "FirstBuy" once a second vehicle is owned, "Buy3Bus" with three; each reported once while the
// panel stays open, its flag stored when the service takes it; nothing while signed out.
TEST_P(ShopAchievements, ReportOnceTheirVehiclesAreOwned) {
  const AchievementRow& row = GetParam();
  // Ids and user must be set before the shop opens, because the opening refresh already stores
  // prices and the achievements are tested there.
  Achievements::ids = AchievementTable::Load();
  Social::SetLocalUser(row.signedIn, "Zoe");
  if (row.buy3BusFlag) PlayerPrefs::SetInt("Buy3Bus", 1);
  // A stored price of 0 is taken over when the manager is created, so these vehicles count as
  // owned without a purchase.
  for (int v : row.bought) PlayerPrefs::SetInt("Truck" + std::to_string(v), 0);
  OpenShop();
  // The panel stays open for 30 more frames, so a report repeated on each refresh would push the
  // count above 1.
  Frames(30);
  const std::string firstBuy = Achievements::IdOf("achievement_ride_with_pride");
  const std::string buy3Bus = Achievements::IdOf("achievement_big_shot");
  EXPECT_EQ(Social::ReportsTo(firstBuy), row.firstBuyReports);
  EXPECT_EQ(Social::ReportsTo(buy3Bus), row.buy3BusReports);
  // The expected report count is 0 or 1, so the same number also serves as the expected flag.
  EXPECT_EQ(PlayerPrefs::GetInt("FirstBuy", 0), row.firstBuyReports);
  EXPECT_TRUE(ErrorLines().empty());
}

// Vehicle 0 counts as well: {3} makes two owned and reports only the first achievement, {1, 4}
// makes three and reports both. A flag already stored suppresses its own report and not the other,
// and signed out even three vehicles report nothing.
INSTANTIATE_TEST_SUITE_P(
    Owned, ShopAchievements,
    ::testing::Values(AchievementRow{"OnlyTheFirstRunVehicle", true, {}, false, 0, 0},
                      AchievementRow{"OneBought", true, {3}, false, 1, 0},
                      AchievementRow{"TwoBought", true, {1, 4}, false, 1, 1},
                      AchievementRow{"TwoBoughtBuy3BusFlagged", true, {1, 2}, true, 1, 0},
                      AchievementRow{"SignedOut", false, {1, 2}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Shop, ThePurchaseOfASecondVehicleReportsFirstBuy) {
  Achievements::ids = AchievementTable::Load();
  Social::SetLocalUser(true, "Zoe");
  PlayerPrefs::SetInt("MyMoney", 200);
  OpenShop();
  Frames(5);
  const std::string firstBuy = Achievements::IdOf("achievement_ride_with_pride");
  // With only vehicle 0 owned nothing may be reported yet, which ties the single report below to
  // the purchase.
  ASSERT_EQ(Social::ReportsTo(firstBuy), 0);
  Show(1);
  pm().BuyTruck();
  Frames(5);
  EXPECT_EQ(Social::ReportsTo(firstBuy), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstBuy", 0), 1);
}

// ---- stat bars

struct BarsRow {
  int truck;
  float speed, pickup, handling;
};
void PrintTo(const BarsRow& r, std::ostream* os) { *os << "vehicle " << r.truck; }

class StatBars : public Shop, public ::testing::WithParamInterface<BarsRow> {
protected:
  // These stay null until Open runs the tweak, and they point at objects that belong to the scene.
  TruckConfig* config = nullptr;
  Image *speed = nullptr, *pickup = nullptr, *handling = nullptr;

  void SetUp() override {
    Shop::SetUp();
    // The base tweak is copied before it is replaced and then called first inside the new one;
    // otherwise the shop's widgets and prices would be missing from the scene.
    auto previous = shape.tweak;
    shape.tweak = [this, previous](PlayManager& p) {
      previous(p);
      config = p.TruckPanel->AddComponent<TruckConfig>();
      speed = GameObject::Create("speed_img")->AddComponent<Image>();
      pickup = GameObject::Create("pickup_img")->AddComponent<Image>();
      handling = GameObject::Create("handle_img")->AddComponent<Image>();
      config->speed_img = speed;
      config->pickup_img = pickup;
      config->handle_img = handling;
    };
  }
};

// The table of bars by vehicle; past it the bars keep what they showed.
TEST_P(StatBars, FollowTheVehicleShown) {
  const BarsRow& row = GetParam();
  OpenShop();
  pm().CurrentTruck = row.truck;
  // Indices 0 to 4 go through the manager. Index 5 has no vehicle there, so the bars' own
  // component is asked directly.
  if (row.truck < 5) pm().CurrentSelectTruck();
  else config->CurTruck();
  EXPECT_EQ(config->shownTruck(), row.truck);
  EXPECT_FLOAT_EQ(speed->fillAmount, row.speed);
  EXPECT_FLOAT_EQ(pickup->fillAmount, row.pickup);
  EXPECT_FLOAT_EQ(handling->fillAmount, row.handling);
}

// Row 5 expects the values of vehicle 0, 0.4, 0.4 and 0.6, because those were showing when the
// shop opened.
INSTANTIATE_TEST_SUITE_P(Table, StatBars,
                         ::testing::Values(BarsRow{0, 0.4f, 0.4f, 0.6f}, BarsRow{1, 0.6f, 0.4f, 0.6f},
                                           BarsRow{2, 0.7f, 0.6f, 0.8f}, BarsRow{3, 0.8f, 0.7f, 0.8f},
                                           BarsRow{4, 0.9f, 0.8f, 0.9f}, BarsRow{5, 0.4f, 0.4f, 0.6f}),
                         [](const auto& info) { return "Vehicle" + std::to_string(info.param.truck); });

TEST_F(Shop, ThePipRowsShowTheirCounts) {
  OpenShop();
  auto* config = Obj("TruckPanel").AddComponent<TruckConfig>();
  std::vector<Ref<GameObject>>* rows[] = {&config->speed, &config->pickup, &config->handling};
  for (auto* row : rows)
    for (int i = 0; i < 5; ++i) row->push_back(GameObject::Create("pip"));
  // One count within the row, one empty and one beyond its five pips: 9 lights all five and must
  // not run past the end.
  config->SpeedL = 2;
  config->PickupL = 0;
  config->HandlingL = 9;
  config->TruckFeatures();
  auto lit = [](const std::vector<Ref<GameObject>>& row) {
    int n = 0;
    for (const auto& pip : row) n += pip->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(config->speed), 2);
  // The count alone would accept any two pips; this requires the first two.
  EXPECT_TRUE(config->speed[0]->activeSelf() && config->speed[1]->activeSelf());
  EXPECT_EQ(lit(config->pickup), 0);
  EXPECT_EQ(lit(config->handling), 5);
}

}  // namespace
