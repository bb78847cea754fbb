#pragma once
#include "platform/tween/Tween.h"

// The widget kit's position tween: slides a UI element between two local positions. Playing it
// forward moves it to `to`, playing it backwards back to `from`. Widget tweens run on unscaled
// time unless the scene says otherwise, so a popup slides while the game is paused.
class TweenPosition : public Tween {
public:
  TweenPosition() : Tween(TweenProperty::LocalPosition) { ignoreTimeScale = true; }
};
