#pragma once
#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// A second three-page carousel with a damped motion; it moves only its own strip and dots but
// writes the page on view that the promo popup reads.
class ScrollViewController : public Behaviour {
public:
  Ref<Transform> content;
  float distance = 0.0f;
  glm::vec3 contentVec{0.0f};
  // The damped motion's velocity, carried from frame to frame.
  float bounceFri = 0.0f;
  float time = 0.0f;
  Ref<Image> dot1;
  Ref<Image> dot2;
  Ref<Image> dot3;

  static constexpr float kSmoothTime = 0.3f;

  void Start() override;
  void Update() override;

  // One step of a critically damped approach of `current` to `target`; it never passes the
  // target, and `velocity` carries the motion between steps.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

private:
  // Marks `page` (0, 1 or 2) black and the other two dots white.
  void Dots(int page);
};
