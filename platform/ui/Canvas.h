#pragma once
#include "platform/engine/Component.h"

// A root of the UI with a place of its own in the draw order: a higher sorting order draws over
// lower ones whatever was created first, so a dialog kept across scene loads stays over the
// scenes loaded after it. Roots without one are at order 0.
class Canvas : public Component {
public:
  int sortingOrder = 0;
};
