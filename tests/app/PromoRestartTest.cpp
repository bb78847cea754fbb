#include "app/RestartFixture.h"

// The promoted games a player opened count across restarts of citydrive on the same store.
namespace {

class PromoRestart : public RestartFixture {};

TEST_F(PromoRestart, ThePopupIsNoLongerOfferedOnceTheFirstThreeGamesWereOpenedInAnyRuns) {
  const Run first = Play("first",
                         "wait 1\n"
                         "tap MoreGamePageButton\n"
                         "tap Game2\n"
                         "tap Game0\n"
                         "tap moreGameObj/OnBtnCloseClickButton\n"
                         "tap ShowLocalAdButton\n"
                         "frames 1\n"
                         "expect active popAdObj\n");
  ASSERT_EQ(first.exitCode, 0) << first.out;

  // Still offered, with one of the three left: opened from the popup, on its second page.
  const Run second = Play("second",
                          "wait 1\n"
                          "tap ShowLocalAdButton\n"
                          "wait 4\n"
                          "expect text pop_name \"Snow Plough\"\n"
                          "tap popAdObj/OpenBigURLButton\n"
                          "expect pref url_1 2\n");
  ASSERT_EQ(second.exitCode, 0) << second.out;

  const Run third = Play("third",
                         "wait 1\n"
                         "tap ShowLocalAdButton\n"
                         "frames 1\n"
                         "expect inactive popAdObj\n"
                         "expect pref url_0 1\n"
                         "expect pref url_2 3\n");
  EXPECT_EQ(third.exitCode, 0) << third.out;
  EXPECT_EQ(third.out, "3 passed, 0 failed\n");
}

}  // namespace
