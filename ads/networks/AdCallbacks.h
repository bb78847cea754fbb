#pragma once
#include "platform/engine/Object.h"

// An ad network's handler that reaches its wrapper only while the wrapper lives and is not being
// destroyed: an ad can outlive the component that asked for it.
template <class T, class F>
auto WhileAlive(T* self, F handler) {
  return [wrapper = Ref<T>(self), handler](const auto&... args) {
    if (T* w = wrapper.get(); w && !w->IsDestroying()) handler(*w, args...);
  };
}

// Online means the device reports any network at all.
bool Online();
