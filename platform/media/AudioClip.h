#pragma once
#include <string>

#include "platform/engine/Object.h"

// A sound; headless, so only its name and length matter.
class AudioClip : public Object {
public:
  explicit AudioClip(std::string n = "", float lengthSeconds = 1.0f) : length(lengthSeconds) {
    name = std::move(n);
  }
  float length;
};
