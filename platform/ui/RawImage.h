#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Texture.h"

class RawImage : public Behaviour {
public:
  Ref<Texture> texture;
  Color color;
  // Takes taps in its rectangle, so they do not reach what lies under it.
  bool raycastTarget = true;
};
