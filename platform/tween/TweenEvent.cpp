/*
 * Keeps scene bindings and run-time callbacks in two lists and runs them as one sequence. An entry
 * holds either a plain function or a target with a method name, and whether `fn` is set tells the
 * two apart. Method names are checked on registration, so a wrong one throws there and not when
 * the tween ends.
 */
#include "platform/tween/TweenEvent.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {
void CheckMethod(const Behaviour* target, std::string_view method) {
  if (!target)
    throw std::invalid_argument("tween callback '" + std::string(method) + "' has no target");
  if (!target->Methods().Find(method))
    throw std::invalid_argument("tween callback: no method '" + std::string(method) + "' on " +
                                target->name);
}
}  // namespace

TweenEvent::Id TweenEvent::AddListener(std::function<void()> fn) {
  if (!fn) throw std::invalid_argument("tween callback is empty");
  // Ids count up from 1 and RemoveAllListeners does not restart them, so an old id cannot remove a
  // later callback.
  listeners_.push_back(Listener{next_, {}, {}, {}, std::move(fn)});
  return next_++;
}

TweenEvent::Id TweenEvent::AddListener(Behaviour* target, std::string_view method) {
  CheckMethod(target, method);
  listeners_.push_back(Listener{next_, Ref<Behaviour>(target), std::string(method), {}, {}});
  return next_++;
}

void TweenEvent::RemoveListener(Id id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

bool TweenEvent::RemoveListener(const Behaviour* target, std::string_view method) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    // Plain functions have an empty target and method, so without the `fn` test a null target with
    // an empty name would match them.
    return !l.fn && l.target.get() == target && l.method == method;
  });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void TweenEvent::RemoveAllListeners() { listeners_.clear(); }

void TweenEvent::AddPersistentCall(Behaviour* target, std::string_view method, MethodArg arg) {
  CheckMethod(target, method);
  // Id 0 is never handed out by AddListener, and these entries sit in a list that the removal
  // methods do not search.
  persistent_.push_back(Listener{0, Ref<Behaviour>(target), std::string(method), std::move(arg), {}});
}

int TweenEvent::CountOf(const Behaviour* target, std::string_view method) const {
  return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return !l.fn && l.target.get() == target && l.method == method;
  }));
}

void TweenEvent::Invoke() const {
  // Copies, because a callback may add or remove callbacks of this event or destroy its tween.
  std::vector<Listener> snapshot = persistent_;
  // A callback removed during dispatch still runs this time, and one added waits for the next
  // Invoke.
  snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
  for (const Listener& l : snapshot) Call(l);
}

// Static and working from the entry alone, so the loop can go on after a callback has destroyed
// the tween that holds the event.
void TweenEvent::Call(const Listener& l) {
  if (l.fn) {
    World::Guard(nullptr, "tween callback", l.fn);
    return;
  }
  Behaviour* b = l.target.get();
  // Checked right before the call, since an earlier callback in the same dispatch may have
  // destroyed the target.
  if (!b || b->IsDestroying() || b->gameObject()->IsDestroying()) return;
  World::Guard(b, "tween callback", [&] { b->SendMessage(l.method, l.arg); });
}
