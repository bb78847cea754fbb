#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

// A tween's completion or rewind event. Scene bindings stay for good; callbacks added at run time
// can be removed again, by id or by (target, method) one registration at a time. Dispatch runs on
// a snapshot, so a callback may remove itself and a method registered twice runs twice.
class TweenEvent {
public:
  using Id = std::int64_t;

  // Run-time callbacks.
  Id AddListener(std::function<void()> fn);
  // A method by name on `target`, called without an argument; throws when it has no such method.
  Id AddListener(Behaviour* target, std::string_view method);
  void RemoveListener(Id id);
  // Removes the earliest run-time registration of `method` on `target`; false when there is none.
  bool RemoveListener(const Behaviour* target, std::string_view method);
  void RemoveAllListeners();

  // A scene binding with a constant argument; RemoveListener never takes it away.
  void AddPersistentCall(Behaviour* target, std::string_view method, MethodArg arg = {});

  std::size_t listenerCount() const { return listeners_.size(); }
  std::size_t persistentCount() const { return persistent_.size(); }
  // Run-time registrations of `method` on `target`.
  int CountOf(const Behaviour* target, std::string_view method) const;

  // Scene bindings first, then run-time callbacks in the order they were added. Each call is its
  // own fault boundary; a target destroyed or pending destruction is skipped.
  void Invoke() const;

private:
  struct Listener {
    Id id = 0;
    Ref<Behaviour> target;  // empty for plain functions
    std::string method;
    MethodArg arg;
    std::function<void()> fn;
  };
  static void Call(const Listener& l);

  std::vector<Listener> persistent_;
  std::vector<Listener> listeners_;
  Id next_ = 1;
};
