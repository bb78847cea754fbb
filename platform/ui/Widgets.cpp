/*
 * Holds the widgets' setters and tap; the slider and toggle call their listeners only when the
 * stored value changes, so repeating a value is silent.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/engine/Transform.h"

glm::vec2 RectTransform::anchoredPosition() const {
  return {transform()->localPosition().x, transform()->localPosition().y};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& p) {
  transform()->SetLocalPosition({p.x, p.y, transform()->localPosition().z});
}

bool Button::Tap() {
  if (!CanTap()) return false;
  onClick.Invoke();
  return true;
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, min_, max_); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A max below min collapses the range to min, which keeps std::clamp's bounds in order.
  max_ = std::max(min, max);
  SetValueWithoutNotify(value_);
}

void Toggle::SetIsOn(bool v) {
  if (v == isOn) return;
  isOn = v;
  if (onValueChanged) onValueChanged(v);
}
