/*
 * Moves a position `t_` between 0 and 1 and writes the eased value to the object. Play sets the
 * direction and enlists the tween with TweenSystem, which then calls Advance in each frame that
 * the tween may run. Advance steps `t_`, applies it and fires the event of the end it reaches,
 * while Restart and Rewind apply the start value at once.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Widgets.h"

void Tween::SetDuration(float seconds) {
  // Written as a negated `>=` so that NaN fails too; infinity is caught by the second test. A
  // refused value leaves the old duration in place.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds))
    throw std::invalid_argument("tween " + name + ": duration " + std::to_string(seconds) +
                                " is not a number of seconds >= 0");
  duration_ = seconds;
}

void Tween::PlayForward() { Play(TweenDirection::Forward); }

void Tween::PlayBackwards() { Play(TweenDirection::Backwards); }

void Tween::Restart(bool play) {
  ++restarts_;
  t_ = 0.0;
  playing_ = false;
  direction_ = TweenDirection::Forward;
  Apply();
  if (play) Play(TweenDirection::Forward);
}

void Tween::Rewind() {
  ++rewinds_;
  t_ = 0.0;
  playing_ = false;
  direction_ = TweenDirection::Forward;
  Apply();
}

void Tween::Play(TweenDirection d) {
  direction_ = d;
  // Already at that end: nothing to play and no event to fire again.
  const bool atEnd = d == TweenDirection::Forward ? t_ >= 1.0 : t_ <= 0.0;
  playing_ = !atEnd;
  // Add ignores a tween already listed, so turning round halfway only flips the direction and goes
  // on from the same `t_`.
  if (playing_) World::Current().System<TweenSystem>().Add(this);
}

void Tween::Advance(float dt) {
  if (!playing_) return;
  // A frame of 0.1 s in a 0.5 s tween is a step of 0.2. A zero duration would divide by zero, so
  // it takes the full step and ends on its first Advance.
  const double step = duration_ > 0.0f ? static_cast<double>(dt) / duration_ : 1.0;
  const bool forward = direction_ == TweenDirection::Forward;
  t_ = std::clamp(forward ? t_ + step : t_ - step, 0.0, 1.0);
  // Frame times rarely add up exactly; a tween of n frames' length ends in frame n.
  constexpr double kSnap = 1e-6;
  // Landing exactly on the end matters because the tests for an end compare with 1.0 and 0.0: a
  // sum of 0.9999999 would otherwise cost one more frame.
  if (t_ > 1.0 - kSnap) t_ = 1.0;
  if (t_ < kSnap) t_ = 0.0;
  Apply();

  // An end reached: stop first, so a callback may play this tween again.
  const bool reached = forward ? t_ >= 1.0 : t_ <= 0.0;
  if (!reached) return;
  playing_ = false;
  if (forward)
    onComplete.Invoke();
  else if (onRewind)
    onRewind->Invoke();
}

float Tween::Eased() const {
  const float t = static_cast<float>(t_);
  switch (ease) {
    case TweenEase::Linear: return t;
    case TweenEase::InQuad: return t * t;
    case TweenEase::OutQuad: return t * (2.0f - t);
    // The two halves meet at 0.5: an input of 0.25 gives 0.125, and 0.75 gives 0.875.
    case TweenEase::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
  }
  return t;
}

void Tween::Apply() {
  const float e = Eased();
  // `from` and `to` are read afresh each time, so changing them during play takes effect at the
  // next step.
  const glm::vec3 v = from + (to - from) * e;
  switch (property_) {
    case TweenProperty::LocalPosition: transform()->SetLocalPosition(v); break;
    case TweenProperty::LocalScale: transform()->SetLocalScale(v); break;
    case TweenProperty::Alpha:
      for (auto* i : gameObject()->GetComponents<Image>()) i->color.a = v.x;
      for (auto* r : gameObject()->GetComponents<RawImage>()) r->color.a = v.x;
      for (auto* x : gameObject()->GetComponents<Text>()) x->color.a = v.x;
      break;
  }
}
