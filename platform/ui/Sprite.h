#pragma once
#include <string>

#include "platform/engine/Object.h"

// A picture; headless, so only its name and size matter.
class Sprite : public Object {
public:
  explicit Sprite(std::string n = "", int w = 0, int h = 0) : width(w), height(h) { name = std::move(n); }
  int width;
  int height;
};
