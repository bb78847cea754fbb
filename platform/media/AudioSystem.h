#pragma once
#include <vector>

#include "platform/engine/World.h"

class AudioSource;

// Moves the playing sources on by unscaled frame time in the World's tween phase.
class AudioSystem : public WorldSystem {
public:
  void Animate() override;
  void Add(AudioSource* source);

private:
  std::vector<Ref<AudioSource>> sources_;
};
