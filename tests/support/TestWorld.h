#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#if __has_include("platform/prefs/PlayerPrefs.h")
#include "platform/prefs/PlayerPrefs.h"
#define CITYDRIVE_TEST_HAS_PREFS 1
#endif

// A fresh World per test, as if a new process had started (statics reset, empty memory store).
class TestWorld : public ::testing::Test {
protected:
  void SetUp() override {
    Log::Clear();
    Application::Reset();
    Random::InitState(1);
    Screen::width = 1280;
    Screen::height = 720;
    SceneManager::asyncLoadFrames = 1;
#ifdef CITYDRIVE_TEST_HAS_PREFS
    PlayerPrefs::UseMemory();
#endif
    world = std::make_unique<World>();
#ifdef CITYDRIVE_TEST_HAS_PREFS
    world->AddEndOfFrameHook([] { PlayerPrefs::Flush(); });
#endif
  }
  void TearDown() override { world.reset(); }

  // Frames of 1/60 s.
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) { world->Run(s, dt); }

  // Objects built inside Build() get Awake/OnEnable together at its end, as in a scene load.
  template <class F>
  void Build(F&& f) {
    world->BeginBuild();
    f();
    world->EndBuild();
  }

  static bool Logged(const std::string& text) { return Log::Contains(text); }

  std::unique_ptr<World> world;
};
