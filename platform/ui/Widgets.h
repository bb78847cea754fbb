#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color red() { return {1, 0, 0, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
  static Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
};

// A picture; headless, so only its name and size matter.
class Sprite : public Object {
public:
  explicit Sprite(std::string n = "", int w = 0, int h = 0) : width(w), height(h) { name = std::move(n); }
  int width;
  int height;
};

class Texture : public Object {
public:
  explicit Texture(std::string n = "", int w = 0, int h = 0) : width(w), height(h) { name = std::move(n); }
  int width;
  int height;
};

// A UI element's rectangle; its anchored position is the transform's local x and y.
class RectTransform : public Behaviour {
public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(const glm::vec2& p);
};

// A label: the text a player would read.
class Text : public Behaviour {
public:
  std::string text;
  Color color;
  int fontSize = 14;
};

class Image : public Behaviour {
public:
  Ref<Sprite> sprite;
  Color color;
  float fillAmount = 1.0f;
};

class RawImage : public Behaviour {
public:
  Ref<Texture> texture;
  Color color;
};

// Tapping calls the listeners only while the object is active in the hierarchy and interactable.
class Button : public Behaviour {
public:
  bool interactable = true;
  Event onClick;
  bool CanTap() const { return gameObject()->activeInHierarchy() && interactable && enabled(); }
  // Returns false (and calls nothing) when the button cannot be tapped now.
  bool Tap();
};

// A value kept inside [minValue, maxValue], again whenever the range changes.
class Slider : public Behaviour {
public:
  float value() const { return value_; }
  void SetValue(float v);                  // tells onValueChanged when the value changes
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

// A check box.
class Toggle : public Behaviour {
public:
  bool isOn = false;
  bool interactable = true;
  std::function<void(bool)> onValueChanged;
  void SetIsOn(bool v);
};
