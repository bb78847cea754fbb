/*
 * Walks the listed tweens once a frame, advances those able to run, then drops the ones that have
 * stopped or gone.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

void TweenSystem::Add(Tween* tween) {
  for (const auto& t : tweens_)
    if (t == tween) return;
  tweens_.emplace_back(tween);
}

void TweenSystem::Animate() {
  // Tweens played by a callback of this walk join from the next frame.
  const std::size_t n = tweens_.size();
  // Goes by index, as a callback may Add a tween and reallocate the list.
  for (std::size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    // An inactive tween is only skipped: it stays listed and resumes from where it stood.
    if (!t || !t->isPlaying() || t->IsDestroying() || !t->isActiveAndEnabled()) continue;
    const float dt = t->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    World::Guard(t, "tween", [t, dt] { t->Advance(dt); });
  }
  std::erase_if(tweens_, [](const Ref<Tween>& t) { return !t || !t->isPlaying(); });
}
