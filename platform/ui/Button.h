#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Tapping calls the listeners only while the object is active in the hierarchy and interactable.
class Button : public Behaviour {
public:
  bool interactable = true;
  // Takes taps in its rectangle even without a picture of its own.
  bool raycastTarget = true;
  Event onClick;
  bool CanTap() const { return gameObject()->activeInHierarchy() && interactable && enabled(); }
  // Returns false (and calls nothing) when the button cannot be tapped now.
  bool Tap();
};
