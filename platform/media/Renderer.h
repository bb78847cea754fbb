#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/media/Bounds.h"

// Something that would be drawn. Headless, a renderer counts as seen by the cameras unless a test
// says otherwise, or the visibility system is asked to test the camera frustums. Becoming visible
// or invisible is told to every behaviour on its object (disabled ones too) in the World's
// visibility phase; an inactive object is told nothing.
class Renderer : public Behaviour {
public:
  // The box in the object's own space.
  Bounds localBounds{glm::vec3(0.0f), glm::vec3(1.0f)};

  // Joins the visibility system; a subclass that overrides Awake calls this one.
  void Awake() override;

  // The box in world space, grown to hold the turned and scaled local box.
  Bounds bounds() const;
  // The state last told to the object.
  bool isVisible() const { return visible_; }

  // A test's answer to "do the cameras see it"; cleared, the system's rule applies again.
  void SetSeenByCameras(bool seen) { seen_ = seen; }
  void ClearSeenByCameras() { seen_.reset(); }
  const std::optional<bool>& seenByCameras() const { return seen_; }

private:
  friend class VisibilitySystem;
  std::optional<bool> seen_;
  bool visible_ = false;
};
