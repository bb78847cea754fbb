#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A NaN would pass through the clamp and reach every volume or meter the slider sets.
void RefuseNaN(const Slider& slider, float v, const char* what) {
  if (!std::isnan(v)) return;
  throw std::invalid_argument("slider " + slider.name + ": " + what + " is not a number");
}

}  // namespace

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  RefuseNaN(*this, v, "value");
  value_ = std::clamp(v, min_, max_);
}

void Slider::SetRange(float min, float max) {
  RefuseNaN(*this, min, "minimum");
  RefuseNaN(*this, max, "maximum");
  min_ = min;
  max_ = std::max(min, max);
  value_ = std::clamp(value_, min_, max_);
}
