#pragma once
#include <functional>

#include "platform/engine/Component.h"

// A value kept inside [minValue, maxValue], again whenever the range changes. A value or range
// that is not a number is refused with an error, and the slider keeps what it had.
class Slider : public Behaviour {
public:
  float value() const { return value_; }
  void SetValue(float v);  // tells onValueChanged when the value changes
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool interactable = true;
  std::function<void(float)> onValueChanged;

private:
  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
};
