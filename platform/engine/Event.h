#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/MethodTable.h"

class Behaviour;

// A list of listeners run in order on a snapshot, so a listener may add or remove listeners.
// Each listener is its own fault boundary.
class Event {
public:
  using Id = std::int64_t;
  Id AddListener(std::function<void()> fn);
  void RemoveListener(Id id);
  // A persistent binding: a method by name on a behaviour, with a constant argument.
  // Throws when the behaviour has no method of that name.
  Id AddCall(Behaviour* target, std::string_view method, MethodArg arg = {});
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }
  void Invoke() const;

private:
  struct Listener {
    Id id;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
  Id next_ = 1;
};
