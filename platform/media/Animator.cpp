/*
 * Keeps named values in one map of variants, where the type of the first set is fixed for good.
 * The public setters and getters are thin wrappers that choose the type, and the two templates do
 * the lookup and the type check. A mismatch is logged and never converted.
 */
#include "platform/media/Animator.h"

#include "platform/engine/Log.h"

namespace {
// Has no general body, so a type without a specialisation below can't be used with Set or Get.
template <class T>
const char* TypeName();
template <>
const char* TypeName<int>() { return "an int"; }
template <>
const char* TypeName<float>() { return "a float"; }
template <>
const char* TypeName<bool>() { return "a bool"; }
}  // namespace

template <class T>
void Animator::Set(std::string_view key, T value) {
  auto it = parameters_.find(key);
  if (it == parameters_.end()) {
    parameters_.emplace(std::string(key), value);
    return;
  }
  // After SetFloat("speed", 1), SetInteger("speed", 2) warns and leaves the float 1 in place.
  if (!std::holds_alternative<T>(it->second)) {
    Log::Warning("animator " + name + ": parameter '" + std::string(key) + "' is not " + TypeName<T>());
    return;
  }
  it->second = value;
}

template <class T>
T Animator::Get(std::string_view key) const {
  auto it = parameters_.find(key);
  // A missing key gives the zero value silently, while a key of another type gives it with a
  // warning.
  if (it == parameters_.end()) return T{};
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  Log::Warning("animator " + name + ": parameter '" + std::string(key) + "' is not " + TypeName<T>());
  return T{};
}

void Animator::SetInteger(std::string_view key, int value) { Set(key, value); }
int Animator::GetInteger(std::string_view key) const { return Get<int>(key); }
void Animator::SetFloat(std::string_view key, float value) { Set(key, value); }
float Animator::GetFloat(std::string_view key) const { return Get<float>(key); }
void Animator::SetBool(std::string_view key, bool value) { Set(key, value); }
bool Animator::GetBool(std::string_view key) const { return Get<bool>(key); }
bool Animator::HasParameter(std::string_view key) const { return parameters_.find(key) != parameters_.end(); }
