#pragma once
#include "platform/engine/Component.h"

// Marks a root as a UI layer of its own. Roots with a higher sorting order are drawn over those
// with a lower one, whatever their creation order, so a layer kept across scene loads can stay
// over the canvases of later scenes; equal orders keep the creation order.
class Canvas : public Behaviour {
public:
  int sortingOrder = 0;
};
