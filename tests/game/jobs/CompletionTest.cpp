/*
 * Finishes jobs with a chosen number of seconds left and follows the result page as game time
 * advances. The page fills in steps, then the total counts up while the money is credited in one
 * go near the third second. Money, experience, level and unlock keys live in PlayerPrefs, so the
 * tests seed them there and read the results back. The smaller rules for time text, levels and
 * experience are tested by calling NewDropPoint directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/jobs/ScoringFixture.h"
#include "platform/engine/Time.h"

namespace {

class Completion : public ScoringFixture {};

// Budapest's job 0 pays 1000 and allows 240 s; 75 s left is 165 s used.
TEST_F(Completion, ThePageFillsStepByStepThenTheTotalCountsUpAndTheMoneyIsCreditedOnce) {
  Take(0);
  // Matches the 75 s passed to Finish: 240 allowed less 75 left is 165 used.
  Timer()._thetimetaken = 165.0f;
  Finish(75.0f);
  EXPECT_EQ(Shown("MissionRoadText"), "Budapest - Frankfurt");
  EXPECT_EQ(Shown("TravelPassangerText"), "City Bus");
  EXPECT_EQ(Shown("_distancetakentext"), "90 km");
  // 165 s is 2.75 minutes, and the part minute is dropped.
  EXPECT_EQ(Shown("_timetakentextminutes"), "2 mins");
  EXPECT_FALSE(GUI::enabled);
  EXPECT_EQ(Shown("_toytymBonus"), "$0");

  Seconds(0.4f);
  EXPECT_EQ(Shown("_toytymBonus"), "$165") << "seconds used, not left";
  EXPECT_EQ(Shown("_dstb"), "$0");
  EXPECT_EQ(Shown("_exPointsTextRty"), "40");
  EXPECT_EQ(Shown("_levelText"), "Level 0");

  Seconds(2.4f);
  EXPECT_EQ(Shown("_dstb"), "$200");
  // The total is built from these figures: 1000 pay, 165 for time and 200 from _dstb make 1365.
  EXPECT_EQ(Shown("_jbInst"), "$1000");
  EXPECT_EQ(Shown("_totalrvnInst"), "$0");
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 200);

  Seconds(0.2f);
  // The whole sum, 200 + 1365, is stored when the count starts. The running figure is display
  // only, so leaving during the count loses no money.
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 1565);
  EXPECT_NE(Shown("_totalrvnInst"), "$1365") << "still counting";
  Seconds(1.0f);
  EXPECT_EQ(Shown("_totalrvnInst"), "$1365");
  // Read again after the count has ended, to catch a second credit.
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 1565);
  EXPECT_EQ(pm().Gold, 1565);
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), 40);
  EXPECT_EQ(Obj("_experInts").GetComponent<ExperiencePts>()->_earnedRewards, 400.0f);
  EXPECT_EQ(Shown("_experInts"), "") << "nothing shows the experience counter";
}

TEST_F(Completion, AtTimeScaleZeroTheSequenceAndTheCountStandStill) {
  Take(0);
  Finish(75.0f);
  // Falls between the credit and the end of the count, so the money is already stored while the
  // total is still moving.
  Seconds(2.95f);
  ASSERT_EQ(PlayerPrefs::GetInt("MyMoney"), 1565);
  const std::string counted = Shown("_totalrvnInst");
  Time::timeScale = 0.0f;
  Seconds(5.0f);
  EXPECT_EQ(Shown("_totalrvnInst"), counted);
  Time::timeScale = 1.0f;
  Seconds(0.5f);
  EXPECT_EQ(Shown("_totalrvnInst"), "$1365");

  // Paused before its end, nothing further is set or credited.
  TakeNext(1);
  Finish(100.0f);
  // One second in, the page has started but has not reached the step that shows the pay, so the
  // pause must hold back both that figure and the credit.
  Seconds(1.0f);
  Time::timeScale = 0.0f;
  Seconds(10.0f);
  EXPECT_EQ(Shown("_jbInst"), "$1000") << "the last job's figure";
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 1565);
  Time::timeScale = 1.0f;
  Seconds(3.0f);
  EXPECT_EQ(Shown("_jbInst"), "$1200");
}

// The credit: a fractional total rounds half to even, the sum saturates, no number credits nothing.
struct CreditCase {
  const char* what;
  int money;
  float pay;        // of Budapest's job 0, which allows 240 s
  float secondsLeft;
  float tickets;
  int credited;     // the stored money after
};

void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.what; }

class Credit : public Completion, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(Credit, StoresTheRoundedTotalOnceAndWithinTheIntRange) {
  const CreditCase& c = GetParam();
  PlayerPrefs::SetInt("MyMoney", c.money);
  Take(0);
  // Changed after the job was taken. It still counts, because the pay is read from the job's
  // record when the job ends.
  Job(0, 0)._cashPoints = c.pay;
  jobs()._trafficTickets = c.tickets;
  Finish(c.secondsLeft);
  // Long enough to pass the credit, which comes within the first three seconds.
  Seconds(3.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), c.credited);
  // Checked in both directions: the NaN case must log the message and the other cases must not.
  EXPECT_EQ(Logged("The job's total is not a number; no money credited"), std::isnan(c.pay));
}

// The total is pay + seconds used + 200 - 250 for each ticket. With pay 0.5 and 40 s left it is
// 0.5 + 200 + 200 = 400.5, which rounds to the even 400. With 39 s left it is 401.5, which rounds
// to 402. Two tickets turn 1365 into 865, and with no pay and no time used they leave 200 - 500 =
// -300.
INSTANTIATE_TEST_SUITE_P(
    Cases, Credit,
    ::testing::Values(CreditCase{"whole", 200, 1000.0f, 75.0f, 0.0f, 1565},
                      CreditCase{"half_rounds_down_to_even", 0, 0.5f, 40.0f, 0.0f, 400},
                      CreditCase{"half_rounds_up_to_even", 0, 0.5f, 39.0f, 0.0f, 402},
                      CreditCase{"traffic_charge_of_two_tickets", 0, 1000.0f, 75.0f, 2.0f, 865},
                      CreditCase{"negative_total_has_no_floor", 0, 0.0f, 240.0f, 2.0f, -300},
                      CreditCase{"saturates_at_the_top", INT_MAX - 10, 1000.0f, 75.0f, 0.0f, INT_MAX},
                      CreditCase{"saturates_at_the_bottom", INT_MIN + 10, 0.0f, 240.0f, 4.0f, INT_MIN},
                      CreditCase{"nan_credits_nothing", 500, std::numeric_limits<float>::quiet_NaN(), 75.0f, 0.0f, 500}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Completion, ABetterVehiclesExtraConditionCountsAsABonusShownWithoutItsSign) {
  Take(0);
  pm().GoodsDamageSlider->SetRange(0.0f, 120.0f);
  pm().GoodsDamageSlider->SetValue(120.0f);
  Finish(75.0f);
  Seconds(3.5f);
  // The damage charge is subtracted from the total, so -200 adds 200: the total becomes 1565 and
  // the money 200 + 1565 = 1765.
  EXPECT_NEAR(pm().GoodsDamage, -200.0f, 0.001f);
  EXPECT_EQ(Shown("_gdch"), "$" + Format::Float(-pm().GoodsDamage));
  // Only the leading characters are compared, since the charge is a float that is merely close to
  // -200 and may leave decimals in the total.
  EXPECT_EQ(Shown("_totalrvnInst").substr(0, 5), "$1565");
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 1765);
}

TEST_F(Completion, TheNextJobOfTheCityUnlocksUpToTheLastOne) {
  // Removed first, so that a key found later can only come from finishing the job.
  for (const char* key : {"12", "13", "15", "33"}) PlayerPrefs::DeleteKey(key);
  Take(0);
  Finish(75.0f);
  // Job 0 has key 11, so finishing it stores 12 and nothing further. The key is there right after
  // Finish, before the page has run its steps.
  EXPECT_EQ(PlayerPrefs::GetInt("12", 0), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("13"));

  // Index 4 is the city's last job. There is no next one, so neither its own key 15 nor a key 16
  // may appear.
  jobs()._currMissionIndex = 4;
  NewDropPoint::instance->UnlockNextMission();
  EXPECT_FALSE(PlayerPrefs::HasKey("15"));
  EXPECT_FALSE(PlayerPrefs::HasKey("16"));
}

TEST_F(Completion, AJobInTheThirdCityReadsThatCitysRecord) {
  PlayerPrefs::DeleteKey("33");
  // Take expects the job first and then the city, while Job(2, 1) below expects the city first.
  Take(1, 2);
  ASSERT_EQ(jobs()._currentCityNo, 2);
  Missions& job = Job(2, 1);
  // Pay and experience are given unusual values, so a figure read from another city's record would
  // not match.
  job._cashPoints = 777.0f;
  job._expPoints = 33.0f;
  Finish(job._timers - 30.0f);
  Seconds(3.5f);
  EXPECT_EQ(Shown("_toytymBonus"), "$30");
  EXPECT_EQ(Shown("_jbInst"), "$" + Format::Float(job._cashPoints));
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), static_cast<int>(job._expPoints));
  EXPECT_EQ(PlayerPrefs::GetInt("33", 0), 1);
  EXPECT_EQ(Shown("MissionRoadText"), "Warsaw - " + job.CouriorCity);
}

TEST_F(Completion, EitherContinueButtonLeavesThePageTheSameWay) {
  for (const char* method : {"MissionContinue", "MissionContinue_levelcomp"}) {
    Take(0);
    Finish(75.0f);
    Seconds(3.5f);
    Controller().Place({200.0f, 0.0f, 200.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // out of the station
    // The handler is found by its name at run time, so renaming the method is not caught by the
    // compiler.
    pm().SendMessage(method);
    Frames(2);
    EXPECT_FALSE(Obj("CompletePanel").activeSelf()) << method;
    EXPECT_TRUE(Obj("PlayPanel").activeSelf()) << method;
    EXPECT_FALSE(Held()) << method;
    EXPECT_EQ(Shown("_totalrvnInst"), "$1365") << "the total stays until the next result";
  }
}

struct TimeTakenCase {
  float seconds;
  const char* text;
};

void PrintTo(const TimeTakenCase& c, std::ostream* os) { *os << c.seconds << "_s"; }

class TimeTaken : public ::testing::TestWithParam<TimeTakenCase> {};

// Under a minute the seconds are rounded, so 59.6 reads "60 secs". From 60 s on the minutes are
// cut, so 125 s reads "2 mins", and a single minute keeps the plural.
TEST_P(TimeTaken, SecondsUnderAMinuteThenWholeMinutes) {
  EXPECT_EQ(NewDropPoint::TimeTakenText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeTaken,
                         ::testing::Values(TimeTakenCase{45.4f, "45 secs"}, TimeTakenCase{59.6f, "60 secs"},
                                           TimeTakenCase{60.0f, "1 mins"}, TimeTakenCase{125.0f, "2 mins"},
                                           TimeTakenCase{0.0f, "0 secs"}));

// ---- experience and levels

struct LevelCase {
  int xpPoints;
  int stored;  // "curLvl" after, from 0 (or 15 once passed)
  int before = 0;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.xpPoints << "_points_from_" << c.before; }

class Levels : public Completion, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, TheTableSetsTheLevelAndOutsideItTheLevelStays) {
  const LevelCase& c = GetParam();
  Take(0);
  PlayerPrefs::SetInt("curLvl", c.before);
  // Both values are set after the job is taken and the level step is called directly, so no
  // experience from the job itself shifts the boundary under test.
  PlayerPrefs::SetInt("xpPoints", c.xpPoints);
  NewDropPoint::instance->XpPointsAndLevelUp();
  EXPECT_EQ(PlayerPrefs::GetInt("curLvl"), c.stored);
}

// The pairs sit on both sides of a threshold: 99 gives level 0 and 100 gives level 1, 1799 gives 4
// and 1800 gives 5. The table ends at 14999. From 15000 on the stored level is kept, whether it is
// 15 or 3.
INSTANTIATE_TEST_SUITE_P(Cases, Levels,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{99, 0}, LevelCase{100, 1}, LevelCase{299, 1},
                                           LevelCase{300, 2}, LevelCase{1799, 4}, LevelCase{1800, 5},
                                           LevelCase{13299, 14}, LevelCase{13300, 15}, LevelCase{14999, 15},
                                           LevelCase{15000, 15, 15}, LevelCase{40000, 15, 15}, LevelCase{15000, 3, 3}),
                         [](const auto& info) {
                           // The starting level is part of the name because 15000 points occur
                           // twice and GoogleTest needs unique names.
                           return std::to_string(info.param.xpPoints) + "_from_" + std::to_string(info.param.before);
                         });

TEST_F(Completion, TheWithheldShareOfExperienceIsCutAndTheTotalSaturates) {
  Take(0);
  pm().xp = 0.25f;
  Job(0, 0)._expPoints = 50.0f;
  PlayerPrefs::SetInt("xpPoints", 10);
  NewDropPoint::instance->EarnedXpPoints();
  // A share of 0.25 is withheld: 50 * 0.75 = 37.5, cut to 37, and 10 + 37 = 47.
  EXPECT_EQ(NewDropPoint::instance->_xpthisMission, 37);
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), 47);

  PlayerPrefs::SetInt("xpPoints", INT_MAX - 5);
  NewDropPoint::instance->EarnedXpPoints();
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), INT_MAX);

  // An infinite value is refused like NaN: the stored points stay at 10 and a message is logged.
  Job(0, 0)._expPoints = std::numeric_limits<float>::infinity();
  PlayerPrefs::SetInt("xpPoints", 10);
  NewDropPoint::instance->EarnedXpPoints();
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), 10);
  EXPECT_TRUE(Logged("The job's experience is not a number; no experience added"));
}

TEST_F(Completion, TheLevelLabelReadsLevelZeroUntilTheFirstHundredPoints) {
  PlayerPrefs::SetInt("xpPoints", 50);
  Take(0);
  Finish(75.0f);
  Seconds(0.5f);
  EXPECT_EQ(Shown("_levelText"), "Level 0");
  // 50 stored points plus the job's 40. The next job brings 60, which makes 150 and crosses the
  // first threshold at 100.
  EXPECT_EQ(Shown("_exPointsTextRty"), "90");
  Seconds(3.0f);
  TakeNext(1);
  Finish(100.0f);
  Seconds(0.5f);
  EXPECT_EQ(Shown("_exPointsTextRty"), "150");
  EXPECT_EQ(Shown("_levelText"), "Level 1");
}

}  // namespace
