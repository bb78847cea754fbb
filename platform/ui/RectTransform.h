#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// A rectangle on the screen in pixels, y up from the bottom-left corner.
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const ScreenRect&) const = default;

  // The whole device screen: the canvas every UI tree is laid out on.
  static ScreenRect Screen();
};

// A UI element's rectangle, placed against its parent's: the anchors are fractions of the parent
// rectangle, the size is the anchors' span plus `sizeDelta`, and the pivot (a fraction of the
// element) sits at the anchors' pivot point plus the anchored position. The anchored position is
// the transform's local x and y, so position tweens move the element.
class RectTransform : public Behaviour {
public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(const glm::vec2& p);

  // Resolved against `parent`.
  ScreenRect RectIn(const ScreenRect& parent) const;
  // Resolved up the parents' rectangles; the first parent without one stands for the screen.
  ScreenRect WorldRect() const;

  // Filling the parent, less `inset` on every side.
  void Stretch(float inset = 0.0f);
  // A fixed size, anchored and pivoted at one point of the parent.
  void Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position = glm::vec2(0.0f));
};
