#pragma once
#include <cstdint>

// Frame clocks. The World writes them; everything else reads.
struct Time {
  static inline float deltaTime = 0.0f;          // scaled; fixedDeltaTime inside a physics step
  static inline float unscaledDeltaTime = 0.0f;
  static inline double time = 0.0;               // scaled game time
  static inline double unscaledTime = 0.0;
  static inline double fixedTime = 0.0;
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline std::int64_t frameCount = 0;
  static inline bool inFixedTimeStep = false;
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = fixedTime = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};
