#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"

class Image : public Behaviour {
public:
  Ref<Sprite> sprite;
  Color color;
  float fillAmount = 1.0f;
  // Takes taps in its rectangle, so they do not reach what lies under it.
  bool raycastTarget = true;
};
