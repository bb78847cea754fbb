/*
 * Tests the job countdown, from the formatting of its text to the moment when time runs out.
 * Loading a job splits its seconds into minutes and seconds, and each frame then lowers them by
 * scaled game time. The count depends on the manager's MissionActive flag as well as its own
 * startCounter, and it clears the latter itself when the job or the time ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/jobs/JobsFixture.h"

namespace {

// Seconds are rounded before they are padded, so 9.6 gives "10" and not "010". A rounded 60 is not
// carried into the minutes: 4 and 59.5 read "04 : 60". Slightly negative seconds show no minus
// sign.
TEST(CountdownText, MinutesAndSecondsWithTheirLeadingZeros) {
  const struct {
    float minutes, seconds;
    const char* text;
  } cases[] = {
      {2, 5, "02 : 05"},      {4, 60, "04 : 60"},     {4, 59.5f, "04 : 60"},  {4, 59.4f, "04 : 59"},
      {12, 9.6f, "12 : 10"},  {12, 9.3f, "12 : 09"},  {10, 0, "10 : 00"},     {0, 9.5f, "00 : 10"},
      {0, -0.01f, "00 : 00"}, {0, -0.4f, "00 : 00"},  {75, 30, "75 : 30"},
  };
  for (const auto& c : cases) EXPECT_EQ(TImerScript::TimeText(c.minutes, c.seconds), c.text) << c.minutes << " " << c.seconds;
}

class Countdown : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    OpenDriving();
  }
  // A job's time loaded and started, as acceptance does.
  void Start(float seconds, bool job = true) {
    // Set before counting starts, because a running count without an active job stops itself in
    // the next frame.
    pm().MissionActive = job;
    Timer().ConvertSecondsToMinutes(seconds);
    Timer().startCounter = true;
  }
};

TEST_F(Countdown, AJobsTimeSplitsIntoWholeMinutesAndSeconds) {
  // Fractions are dropped, so 90.7 s becomes 1 minute and 30 seconds.
  const struct {
    float total, minutes, seconds;
  } cases[] = {{125, 2, 5}, {300, 5, 0}, {90.7f, 1, 30}, {59, 0, 59}, {240, 4, 0}};
  for (const auto& c : cases) {
    // A leftover value, so that the reset to zero can be seen.
    Timer()._thetimetaken = 7.0f;
    Timer().ConvertSecondsToMinutes(c.total);
    EXPECT_EQ(Timer().minutes, c.minutes) << c.total;
    EXPECT_EQ(Timer().seconds, c.seconds) << c.total;
    EXPECT_EQ(Timer()._thetimetaken, 0.0f);
  }
}

TEST_F(Countdown, AMinuteRollsOverToSixtyAndCountsDownInGameTime) {
  Start(125);
  Frames(1);
  EXPECT_EQ(TimerText(), "02 : 05");

  Start(300);
  Frames(1);  // the rollover frame counts no time
  EXPECT_EQ(Timer().minutes, 4.0f);
  EXPECT_EQ(Timer().seconds, 60.0f);
  EXPECT_EQ(TimerText(), "04 : 60");
  EXPECT_EQ(Timer()._thetimetaken, 0.0f);

  // At 60 frames a second, 29 frames leave 59.52 s, which rounds to 60. Two more leave 59.48 s,
  // which rounds to 59. The exact half at 30 frames is avoided.
  Frames(29);  // more than 59.5 s left still shows 60
  EXPECT_EQ(TimerText(), "04 : 60");
  Frames(2);
  EXPECT_EQ(TimerText(), "04 : 59");
  EXPECT_NEAR(Timer()._thetimetaken, 31.0f / 60.0f, 1e-4f);

  // Paused, nothing is counted.
  Time::timeScale = 0.0f;
  const float left = Timer().seconds;
  Frames(60);
  EXPECT_EQ(Timer().seconds, left);
}

TEST_F(Countdown, WithoutAJobTheTextReadsZeroAndTheCountStops) {
  Timer().minutes = 3.0f;
  Timer().seconds = 20.0f;
  Frames(1);
  EXPECT_EQ(TimerText(), "00 : 00");

  Start(300);
  Frames(10);
  pm().MissionActive = false;
  Frames(1);
  EXPECT_FALSE(Timer().startCounter);
  EXPECT_EQ(TimerText(), "00 : 00");
  // The text reads zero, but the time left is kept and merely no longer falls.
  const float left = Timer().seconds;
  Frames(10);
  EXPECT_EQ(Timer().seconds, left);
}

TEST_F(Countdown, TimeRunningOutOpensTheTimeOutPanelOnce) {
  Start(1);
  Seconds(1.1f);
  EXPECT_FALSE(Timer().startCounter);
  EXPECT_TRUE(pm().TimeOutPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(TimerText(), "00 : 00");

  // The panel is closed and time restarted by hand. Since startCounter is already cleared, the
  // expired time must not open it again.
  pm().TimeOutPanel->SetActive(false);
  Time::timeScale = 1.0f;
  Seconds(2.0f);
  EXPECT_FALSE(pm().TimeOutPanel->activeSelf());
}

TEST_F(Countdown, TimeRunningOutWithoutAJobOnlyStops) {
  Start(1, false);
  Seconds(1.5f);
  EXPECT_FALSE(Timer().startCounter);
  EXPECT_FALSE(pm().TimeOutPanel->activeSelf());
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
