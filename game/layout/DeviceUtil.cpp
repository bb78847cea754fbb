/*
 * Turns the screen size into scale factors against the reference, which ScreenAdaptor reads. Init
 * has to run before the adaptors start, or they see the reference metrics and change nothing.
 */
#include "game/layout/DeviceUtil.h"

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

void DeviceUtil::Init() {
  const int w = Screen::width;
  const int h = Screen::height;

  // A surface without size would make every scale zero or infinite; the reference stays.
  if (w <= 0 || h <= 0) {
    Reset();
    Log::Warning("Screen size " + std::to_string(w) + "x" + std::to_string(h) +
                 " is unusable; keeping the 1280x720 reference metrics");
    return;
  }

  // A 1080x2400 portrait reading is swapped and gives the same factors as 2400x1080.
  if (w > h) {
    width = static_cast<float>(w);
    height = static_cast<float>(h);
  } else {
    width = static_cast<float>(h);
    height = static_cast<float>(w);
  }

  scaleX = width / fullscreenWidth;
  scaleY = height / fullscreenHeight;
  ui_Scale = height / ui_Scale_Height;
  // 2400x1080 gives scaleX 1.875 and ui_Scale 1.5, so 1.25 here; 1920x1080 gives 1, as its aspect
  // matches the reference.
  adjustScaleX = scaleX / ui_Scale;
  adjustScaleY = scaleY / ui_Scale;
}

bool DeviceUtil::IsStandardScreen() { return width == fullscreenWidth && height == fullscreenHeight; }

void DeviceUtil::Reset() {
  fullscreenWidth = 1280.0f;
  fullscreenHeight = 720.0f;
  ui_Scale_Height = 720.0f;
  width = 1280.0f;
  height = 720.0f;
  scaleX = scaleY = ui_Scale = adjustScaleX = adjustScaleY = 1.0f;
}
