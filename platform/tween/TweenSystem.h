#pragma once
#include <vector>

#include "platform/engine/World.h"

class Tween;

// Advances the playing tweens in the World's tween phase, in the order they were played.
class TweenSystem : public WorldSystem {
public:
  void Animate() override;
  // A tween that starts playing; a tween already listed stays where it is.
  void Add(Tween* tween);
  std::size_t trackedCount() const { return tweens_.size(); }

private:
  std::vector<Ref<Tween>> tweens_;
};
