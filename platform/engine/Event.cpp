#include "platform/engine/Event.h"

#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

Event::Id Event::AddListener(std::function<void()> fn) {
  listeners_.push_back(Listener{next_, std::move(fn)});
  return next_++;
}

void Event::RemoveListener(Id id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

Event::Id Event::AddCall(Behaviour* target, std::string_view method, MethodArg arg) {
  if (!target) throw std::invalid_argument("binding '" + std::string(method) + "' has no target");
  if (!target->Methods().Find(method))
    throw std::invalid_argument("no method '" + std::string(method) + "' on " + target->name);
  Ref<Behaviour> ref(target);
  return AddListener([ref, m = std::string(method), arg] {
    if (Behaviour* b = ref.get()) b->SendMessage(m, arg);
  });
}

void Event::Invoke() const {
  const auto snapshot = listeners_;
  for (const auto& l : snapshot) World::Guard(nullptr, "event listener", l.fn);
}
