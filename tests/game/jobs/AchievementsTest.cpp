/*
 * Checks when an achievement report is sent and what its answer stores. A test sets the
 * preferences and the sign-in state, calls a site of Achievements directly or gets there through
 * the HUD or a finished job, and then counts the reports Social has recorded. Sending and
 * answering are separate steps: a report counts at once, while its flag or counter changes only
 * after callbackFrames frames. Checks of what a taken report stored therefore step frames first,
 * and checks of sending need none.
 */
#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <string>
#include <vector>

#include "game/jobs/ScoringFixture.h"

namespace {

class AchievementReports : public ScoringFixture {
protected:
  void SetUp() override {
    ScoringFixture::SetUp();
    Social::SetLocalUser(true, "Ada");
    Social::callbackFrames = 1;
  }
  static int Sent(const char* name) { return Social::ReportsTo(Achievements::IdOf(name)); }
};

// One row per guard of the table: the stored state before, the call at its site, then whether a
// report went out.
struct GuardCase {
  // Also the test's name in the table below, so it must be unique and hold only letters, digits
  // and underscores.
  const char* what;
  // A key not listed stays missing, which lets a row tell a missing flag from one stored as 0.
  std::vector<std::pair<const char*, int>> stored;
  bool signedIn;
  std::function<void()> site;
  const char* name;
  int reports;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

class Guards : public AchievementReports, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guards, ReportOnlyWhenTheConditionFlagAndSignInTestsPass) {
  const GuardCase& c = GetParam();
  for (const auto& [key, value] : c.stored) PlayerPrefs::SetInt(key, value);
  Social::SetLocalUser(c.signedIn, "Ada");
  c.site();
  EXPECT_EQ(Sent(c.name), c.reports);
  EXPECT_EQ(static_cast<int>(Social::reports().size()), c.reports) << "no other id";
}

// An entry of 0 counts as owned: this list has three of them, the next only two, one short of the
// report.
const std::vector<int> kThreeOwned{0, 0, 0, 2500, 6000};
const std::vector<int> kTwoOwned{0, 0, 6000, 12000, 20000};

// Two rows go against the pattern of the rest: Drop5 reports at 20 although its flag is stored,
// and Cautious5 reports while signed out. A flag stored as 0 counts as unset for FirstJobDone.
INSTANTIATE_TEST_SUITE_P(
    Table, Guards,
    ::testing::Values(
        GuardCase{"first_job_done", {}, true, Achievements::FirstJobDone, "achievement_trainee", 1},
        GuardCase{"first_job_done_flag_0", {{"FirstJobDone", 0}}, true, Achievements::FirstJobDone, "achievement_trainee", 1},
        GuardCase{"first_job_done_flagged", {{"FirstJobDone", 1}}, true, Achievements::FirstJobDone, "achievement_trainee", 0},
        GuardCase{"first_job_done_signed_out", {}, false, Achievements::FirstJobDone, "achievement_trainee", 0},
        GuardCase{"drop5_at_19", {{"DropCount", 19}}, true, Achievements::Drop5, "achievement_expert", 0},
        GuardCase{"drop5_at_20_flagged_still", {{"DropCount", 20}, {"drop5", 1}}, true, Achievements::Drop5, "achievement_expert", 1},
        GuardCase{"drop5_signed_out", {{"DropCount", 25}}, false, Achievements::Drop5, "achievement_expert", 0},
        GuardCase{"buy3bus_three_owned", {}, true, [] { Achievements::Buy3Bus(kThreeOwned); }, "achievement_big_shot", 1},
        GuardCase{"buy3bus_two_owned", {}, true, [] { Achievements::Buy3Bus(kTwoOwned); }, "achievement_big_shot", 0},
        GuardCase{"buy3bus_flagged", {{"Buy3Bus", 1}}, true, [] { Achievements::Buy3Bus(kThreeOwned); }, "achievement_big_shot", 0},
        GuardCase{"buy3bus_signed_out", {}, false, [] { Achievements::Buy3Bus(kThreeOwned); }, "achievement_big_shot", 0},
        GuardCase{"first_buy", {}, true, [] { Achievements::FirstBuy(true); }, "achievement_ride_with_pride", 1},
        GuardCase{"first_buy_test_fails", {}, true, [] { Achievements::FirstBuy(false); }, "achievement_ride_with_pride", 0},
        GuardCase{"first_buy_signed_out", {}, false, [] { Achievements::FirstBuy(true); }, "achievement_ride_with_pride", 0},
        GuardCase{"cautious_at_4", {{"Cautious5", 4}}, true, Achievements::Cautious5, "achievement_cautious", 0},
        GuardCase{"cautious_at_5_signed_out", {{"Cautious5", 5}}, false, Achievements::Cautious5, "achievement_cautious", 1},
        GuardCase{"expert_at_99_9", {}, true, [] { Achievements::Expert(99.9f); }, "achievement_genius", 0},
        GuardCase{"expert_at_100", {}, true, [] { Achievements::Expert(100.0f); }, "achievement_genius", 1},
        GuardCase{"expert_flagged", {{"expert", 1}}, true, [] { Achievements::Expert(140.0f); }, "achievement_genius", 0},
        GuardCase{"expert_signed_out", {}, false, [] { Achievements::Expert(140.0f); }, "achievement_genius", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// A report the service takes stores the flag; a failed one stores nothing and the next occasion
// reports again; while one waits for its answer no second is sent to that id.
TEST_F(AchievementReports, OnlyATakenReportStoresItsFlagAndOneWaitsAtATimePerId) {
  // The calls fall 0, 1 and 2 frames after the first send, all before the answer due on frame 3,
  // so only the first goes out.
  Social::callbackFrames = 3;
  Social::reportsSucceed = false;
  for (int i = 0; i < 3; ++i) {
    Achievements::Expert(100.0f);
    Frames(1);
  }
  EXPECT_EQ(Sent("achievement_genius"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("expert"));

  Social::reportsSucceed = true;
  // The failure has been answered by now, which frees the id for another try.
  Achievements::Expert(100.0f);
  EXPECT_EQ(Sent("achievement_genius"), 2);
  Frames(3);
  EXPECT_EQ(PlayerPrefs::GetInt("expert", 0), 1);
  Achievements::Expert(100.0f);
  EXPECT_EQ(Sent("achievement_genius"), 2);
}

TEST_F(AchievementReports, TheDamageFreeCountIsResetOnlyByATakenReport) {
  PlayerPrefs::SetInt("Cautious5", 5);
  Social::reportsSucceed = false;
  Achievements::Cautious5();
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Cautious5"), 5);
  Social::reportsSucceed = true;
  Achievements::Cautious5();
  Frames(2);
  // The reset leaves 1, not 0: four more damage-free jobs reach 5 again, while a missing counter
  // needs six, as the first only creates it at 0.
  EXPECT_EQ(PlayerPrefs::GetInt("Cautious5"), 1);
  EXPECT_EQ(Sent("achievement_cautious"), 2);
}

// Through the HUD's goods charge: five damage-free jobs count 0 to 4, the sixth makes 5 and
// reports; through the speeding check 100 km/h reports without a fine.
TEST_F(AchievementReports, TheHudSitesCountAndReport) {
  Take(0);
  std::vector<int> counts;
  for (int i = 0; i < 6; ++i) {
    pm().GetDamageFine();
    // Read before any frame runs, so the sixth value is still 5; the taken report would set it to
    // 1.
    counts.push_back(PlayerPrefs::GetInt("Cautious5"));
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Sent("achievement_cautious"), 1);

  const int gold = pm().Gold;
  // 100 is enough for the Expert report, which 99.9 is not, yet does not exceed the speed limit,
  // so the gold stays.
  pm().speed = 100.0f;
  pm().GetSpeedFine();
  EXPECT_EQ(Sent("achievement_genius"), 1);
  EXPECT_EQ(pm().Gold, gold);
}

TEST_F(AchievementReports, CompletionsCountDeliveriesFromTheSecondOnAndReportTheFirstWhenSignedIn) {
  Social::SetLocalUser(false);
  Take(0);
  Finish(75.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("DropCount", -1), 0);
  EXPECT_EQ(Social::reports().size(), 0u);

  // The signed-out delivery stored no flag, so the first-job report is still open and goes out
  // with this second one.
  Social::SetLocalUser(true, "Ada");
  Seconds(3.5f);
  TakeNext(1);
  Finish(100.0f);
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("DropCount"), 1);
  EXPECT_EQ(Sent("achievement_trainee"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstJobDone", 0), 1);
}

TEST_F(AchievementReports, TheDeliveryCountStaysAtTheTopOfTheIntRange) {
  // The first value still has room for one more; the second must stay, as adding to it would
  // overflow a signed int.
  for (const int stored : {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
    PlayerPrefs::SetInt("DropCount", stored);
    Achievements::CountDelivery();
    EXPECT_EQ(PlayerPrefs::GetInt("DropCount"), std::numeric_limits<int>::max()) << stored;
  }
}

// "route5": exactly five rows showing their select image, flag missing or anything but 0, signed
// in or not.
TEST_F(AchievementReports, Route5CountsTheRowsShowingTheirSelectImage) {
  Take(0);
  Obj("JobPanel").SetActive(true);  // the rows are found only while the board is open
  Social::SetLocalUser(false);
  auto showing = [&](int n) {
    for (int i = 0; i < 5; ++i) pm().missionButArray.at(static_cast<std::size_t>(i))->SelectImage->gameObject()->SetActive(i < n);
  };
  struct Case {
    int rows;
    int flag;  // -1: missing
    int reports;
  };
  // Sent counts from the start of the test, so the expected total runs along: 0, 1, 1, 2, 3 over
  // the five cases.
  int sent = 0;
  for (const Case c : {Case{4, -1, 0}, Case{5, -1, 1}, Case{5, 0, 0}, Case{5, 1, 1}, Case{5, 7, 1}}) {
    if (c.flag < 0)
      PlayerPrefs::DeleteKey("route5");
    else
      PlayerPrefs::SetInt("route5", c.flag);
    showing(c.rows);
    Achievements::Route5();
    // Lets the answer arrive, since a report still waiting would hold back the next case's.
    Frames(2);
    sent += c.reports;
    EXPECT_EQ(Sent("achievement_bus_love"), sent) << c.rows << " rows, flag " << c.flag;
  }

  // A sixth row shown keeps the count from being exactly 5.
  PlayerPrefs::DeleteKey("route5");
  showing(5);
  // Puts another script on row 0 with the same image, so six scripts count while five images show.
  pm().missionButArray.at(0)->gameObject()->AddComponent<MissionButtonScript>()->SelectImage =
      pm().missionButArray.at(0)->SelectImage;
  Achievements::Route5();
  EXPECT_EQ(Sent("achievement_bus_love"), sent);
}

TEST_F(AchievementReports, SecuredHasNoConfiguredIdAndAMissingIdSendsNothing) {
  Achievements::Secured();
  // The first call only creates the counter at 0; with 3 stored, the second gets as far as looking
  // up the id.
  EXPECT_EQ(PlayerPrefs::GetInt("SecuredDrop", -1), 0);
  PlayerPrefs::SetInt("SecuredDrop", 3);
  Achievements::Secured();
  EXPECT_TRUE(Logged("No achievement id is configured for Secured; nothing reported"));

  Achievements::ids.erase("achievement_trainee");
  Achievements::FirstJobDone();
  EXPECT_TRUE(Social::reports().empty());
}

}  // namespace
