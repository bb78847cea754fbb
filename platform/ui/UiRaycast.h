#pragma once
#include <glm/glm.hpp>

class Button;
class GameObject;

// The tap rule of a touch screen: a tap at a screen point lands on the topmost raycast target
// under it. Targets are the enabled Image, RawImage, Text and Button components whose
// `raycastTarget` is set, on objects active in the hierarchy with a RectTransform; the draw
// order is the hierarchy order (roots in creation order, later siblings and children on top),
// except that a root with a Canvas of a higher sorting order lies over those of lower ones.
class UiRaycast {
public:
  // The topmost target's object at `point`, or nullptr when the tap meets no target.
  static GameObject* TopmostAt(const glm::vec2& point);
  // The button that receives a tap landing on `hit`: the nearest one at or above it.
  static Button* ReceiverOf(GameObject* hit);
};
