#include "app/RestartFixture.h"

// The volume sliders as a player leaves them survive a restart of citydrive on the same store.
namespace {

class VolumeRestart : public RestartFixture {};

TEST_F(VolumeRestart, SlidersSetInThePausedSettingsPageAreThereAfterARestart) {
  // The garage's settings page pauses the menu: the values reach the store once it is closed.
  const Run first = Play("first",
                         "wait 0.5\n"
                         "expect pref lastMusicValue 1\n"
                         "expect pref lastEffectValue 1\n"
                         "tap GarageToSettingsButton\n"
                         "expect timescale 0\n"
                         "slide MusicSlider 0.25\n"
                         "slide EffectSlider 0.6\n"
                         "wait 0.5\n"
                         "expect pref lastMusicValue 1\n"
                         "tap SettingPanel/ExitToGameButton\n"
                         "wait 0.1\n"
                         "expect pref lastMusicValue 0.25\n"
                         "expect pref lastEffectValue 0.6\n");
  ASSERT_EQ(first.exitCode, 0) << first.out;

  const Run second = Play("second",
                          "frames 1\n"
                          "expect value MusicSlider 0.25\n"
                          "expect value EffectSlider 0.6\n"
                          "wait 0.5\n"
                          "expect pref lastMusicValue 0.25\n"
                          "expect pref lastEffectValue 0.6\n");
  EXPECT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(second.out, "4 passed, 0 failed\n");
}

}  // namespace
