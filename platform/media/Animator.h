#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Component.h"

// Holds an animation controller's parameters; headless, nothing is animated. A parameter is made
// by its first set and keeps that type; reading one never set gives 0 / false.
class Animator : public Behaviour {
public:
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

private:
  using Value = std::variant<int, float, bool>;
  template <class T>
  void Set(std::string_view name, T value);
  template <class T>
  T Get(std::string_view name) const;

  std::map<std::string, Value, std::less<>> parameters_;
};
