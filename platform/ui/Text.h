#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

// A label: the text a player would read.
class Text : public Behaviour {
public:
  std::string text;
  Color color;
  int fontSize = 14;
  // Takes taps in its rectangle, so they do not reach what lies under it.
  bool raycastTarget = true;
};
