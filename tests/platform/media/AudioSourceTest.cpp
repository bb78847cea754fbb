/*
 * Checks volume limits, playback time and automatic play of an audio source, with no real sound
 * needed. Sources share a half-second clip owned by the fixture, and frames of 1/60 s move
 * playback on, so the clip lasts 30 frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "support/TestWorld.h"

namespace {

class AudioSourceTest : public TestWorld {
protected:
  AudioSource* MakeSource(bool playOnAwake = false) {
    GameObject* go = GameObject::Create("Horn");
    // Kept inactive until the flag and clip are set, because enabling is the moment that reads
    // them.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = playOnAwake;
    s->clip = &clip;
    go->SetActive(true);
    return s;
  }
  AudioClip clip{"horn", 0.5f};
};

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroToOne) {
  AudioSource* s = MakeSource();
  // Infinity is clamped like any large value, but NaN, which has no nearest limit, throws and
  // leaves the last volume in place.
  const struct {
    float set, read;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.0f, 1.0f}, {7.0f, 1.0f}, {INFINITY, 1.0f}};
  for (const auto& c : cases) {
    s->SetVolume(c.set);
    EXPECT_FLOAT_EQ(s->volume(), c.read) << c.set;
  }
  EXPECT_THROW(s->SetVolume(std::nanf("")), std::invalid_argument);
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningAndAClipEndsOnUnscaledTimeUnlessItLoops) {
  AudioSource* s = MakeSource();
  s->Play();
  Frames(12);
  EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
  s->Play();  // the horn pressed again plays it from its start
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  EXPECT_EQ(s->playCount(), 2);

  Time::timeScale = 0.0f;  // sound goes on while paused
  // 29 frames reach about 0.483 s; the next one reaches 0.5 s and ends the clip.
  Frames(29);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());

  s->loop = true;
  s->Play();
  Frames(45);
  EXPECT_TRUE(s->isPlaying());
  // 45 frames are 0.75 s, which is one full pass of 0.5 s and 0.25 s into the second.
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, ThePlayAtStartFlagPlaysOnEnablingAndDisablingStops) {
  AudioSource* music = MakeSource(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->playCount(), 1);

  music->gameObject()->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  // Flipping the flag neither starts nor stops anything by itself.
  music->playOnAwake = false;
  music->gameObject()->SetActive(true);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->playCount(), 1);
}

TEST_F(AudioSourceTest, ASourceWithoutAClipStaysSilentAndSaysWhy) {
  AudioSource* s = MakeSource();
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playCount(), 0);
  EXPECT_TRUE(Logged("audio source Horn has no clip to play"));
}

}  // namespace
