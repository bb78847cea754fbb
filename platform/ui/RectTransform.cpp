/*
 * Turns anchors, pivot and size into pixel rectangles, resolving each element against its parent's
 * rectangle up to the screen. Nothing is cached, so a moved parent shows in the next WorldRect.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

ScreenRect ScreenRect::Screen() {
  return {glm::vec2(0.0f), glm::vec2(static_cast<float>(::Screen::width), static_cast<float>(::Screen::height))};
}

glm::vec2 RectTransform::anchoredPosition() const {
  return {transform()->localPosition().x, transform()->localPosition().y};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& p) {
  // Keeps z, which the layout does not use.
  transform()->SetLocalPosition({p.x, p.y, transform()->localPosition().z});
}

ScreenRect RectTransform::RectIn(const ScreenRect& parent) const {
  const glm::vec2 span = parent.size();
  const glm::vec2 anchorLow = parent.min + span * anchorMin;
  const glm::vec2 anchorHigh = parent.min + span * anchorMax;
  // On one axis, a parent from 0 to 200 with anchors and pivot at 0.5, `sizeDelta` 100 and
  // position 10 puts the pivot at 110 and the element from 60 to 160.
  const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition();
  const glm::vec2 min = pivotAt - size * pivot;
  return {min, min + size};
}

ScreenRect RectTransform::WorldRect() const {
  const Transform* parent = transform()->parent();
  const RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  return RectIn(parentRect ? parentRect->WorldRect() : ScreenRect::Screen());
}

void RectTransform::Stretch(float inset) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  pivot = glm::vec2(0.5f);
  // The size is added to the anchors' span, so an inset of 10 in a 200 wide parent gives 200 - 20
  // = 180, from 10 to 190.
  sizeDelta = glm::vec2(-2.0f * inset);
  SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = anchor;
  sizeDelta = size;
  SetAnchoredPosition(position);
}
