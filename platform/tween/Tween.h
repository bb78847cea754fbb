#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/tween/TweenEvent.h"

// What a tween animates on its own object. Alpha is the colour alpha of the object's images,
// raw images and texts, taken from the x of `from` / `to`.
enum class TweenProperty { LocalPosition, LocalScale, Alpha };
enum class TweenEase { Linear, InQuad, OutQuad, InOutQuad };
enum class TweenDirection { Forward, Backwards };

// A tween component: moves one property of its object between `from` (the start) and `to` (the
// end) over `duration()` seconds. It advances in the World's tween phase (after sequences and
// delayed calls, before LateUpdate), and only while its object is active and it is enabled.
// Forward play that reaches the end fires `onComplete`; backward play that reaches the start fires
// `onRewind` when the tween has one. Rewind and Restart fire nothing.
class Tween : public Behaviour {
public:
  explicit Tween(TweenProperty property = TweenProperty::LocalPosition) : property_(property) {}

  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  TweenEase ease = TweenEase::Linear;
  // Runs on unscaled frame time, so it moves while the game is paused.
  bool ignoreTimeScale = false;
  // The scene's mark that this tween has a completion event; read by game code, it does not
  // change when `onComplete` fires.
  bool hasOnComplete = false;
  TweenEvent onComplete;
  // Absent unless the scene gives the tween a rewind event.
  std::optional<TweenEvent> onRewind;

  TweenProperty property() const { return property_; }
  float duration() const { return duration_; }
  // Throws when `seconds` is negative or not a number.
  void SetDuration(float seconds);

  // Plays toward the end from where the tween stands; nothing when already there.
  void PlayForward();
  // Plays toward the start from where the tween stands; nothing when already there.
  void PlayBackwards();
  // Back to the start at once, then plays forward unless `play` is false.
  void Restart(bool play = true);
  // Back to the start at once and stopped.
  void Rewind();

  // 0 at the start, 1 at the end, before easing.
  float progress() const { return static_cast<float>(t_); }
  bool isPlaying() const { return playing_; }
  TweenDirection direction() const { return direction_; }
  bool isComplete() const { return t_ >= 1.0; }
  int restartCount() const { return restarts_; }
  int rewindCount() const { return rewinds_; }

  // The tween phase: moves by this frame's time and fires the event of an end reached.
  void Advance(float dt);

private:
  void Play(TweenDirection d);
  void Apply();
  float Eased() const;

  TweenProperty property_;
  float duration_ = 1.0f;
  double t_ = 0.0;
  bool playing_ = false;
  TweenDirection direction_ = TweenDirection::Forward;
  int restarts_ = 0;
  int rewinds_ = 0;
};
