#pragma once
#include <string>

#include "platform/engine/Object.h"

// A picture a RawImage shows, such as one downloaded at run time.
class Texture : public Object {
public:
  explicit Texture(std::string n = "", int w = 0, int h = 0) : width(w), height(h) { name = std::move(n); }
  int width;
  int height;
};
