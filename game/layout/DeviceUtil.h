#pragma once

// The device screen against the 1280x720 landscape reference. Static only; until Init runs the
// fields describe the reference screen itself.
class DeviceUtil {
public:
  DeviceUtil() = default;

  static inline float fullscreenWidth = 1280.0f;
  static inline float fullscreenHeight = 720.0f;
  static inline float ui_Scale_Height = 720.0f;
  static inline float width = 1280.0f;
  static inline float height = 720.0f;
  static inline float scaleX = 1.0f;
  static inline float scaleY = 1.0f;
  static inline float ui_Scale = 1.0f;
  static inline float adjustScaleX = 1.0f;
  static inline float adjustScaleY = 1.0f;

  // Reads the screen size; width is always the longer side.
  static void Init();
  // Exactly the reference size (float equality).
  static bool IsStandardScreen();
  // Back to the values before Init, as in a new process.
  static void Reset();
};
