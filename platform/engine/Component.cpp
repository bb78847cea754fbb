#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

// ---- MethodTable

MethodTable& MethodTable::Put(std::string n, ArgKind kind,
                              std::function<void(Behaviour&, const MethodArg&)> call) {
  entries_.push_back(Entry{std::move(n), kind, std::move(call)});
  return *this;
}

const MethodTable::Entry* MethodTable::Find(std::string_view n) const {
  for (const auto& e : entries_)
    if (e.name == n) return &e;
  return nullptr;
}

int MethodTable::AsInt(const MethodArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  return 0;
}

float MethodTable::AsFloat(const MethodArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  return 0.0f;
}

std::string MethodTable::AsString(const MethodArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

Object* MethodTable::AsObject(const MethodArg& a) {
  if (auto* r = std::get_if<Ref<Object>>(&a)) return r->get();
  return nullptr;
}

void MethodTable::StartOn(Behaviour& b, Sequence s) { b.StartCoroutine(std::move(s)); }

// ---- Component

Transform* Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag; }

// ---- Behaviour

void Behaviour::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (!awoken_ || IsDestroying() || !gameObject()->activeInHierarchy()) return;
  World& w = World::Current();
  if (value)
    w.CallEnable(*this);
  else
    w.CallDisable(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

const MethodTable& Behaviour::Methods() const {
  static const MethodTable none;
  return none;
}

void Behaviour::SendMessage(std::string_view method, const MethodArg& arg) {
  const MethodTable::Entry* e = Methods().Find(method);
  if (!e) throw std::invalid_argument("no method '" + std::string(method) + "' on " + name);
  e->call(*this, arg);
}

std::int64_t Behaviour::StartCoroutine(Sequence sequence) {
  return World::Current().StartSequence(*this, std::move(sequence));
}

void Behaviour::StopCoroutine(std::int64_t id) { World::Current().StopSequence(id); }
void Behaviour::StopAllCoroutines() { World::Current().StopSequencesOf(this); }

void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
  if (!Methods().Find(method)) {
    Log::Error("Trying to Invoke method: " + name + "." + std::string(method) + " couldn't be called.");
    return;
  }
  World& w = World::Current();
  w.invokes_.push_back(World::PendingInvoke{this, Life(), std::string(method),
                                            Time::time + static_cast<double>(std::max(0.0f, delay)), rate});
}

void Behaviour::CancelInvoke() {
  std::erase_if(World::Current().invokes_, [this](const auto& i) { return i.target == this; });
}

void Behaviour::CancelInvoke(std::string_view method) {
  std::erase_if(World::Current().invokes_,
                [&](const auto& i) { return i.target == this && i.method == method; });
}

bool Behaviour::IsInvoking(std::string_view method) const {
  for (const auto& i : World::Current().invokes_)
    if (i.target == this && i.method == method && i.life->object) return true;
  return false;
}

bool Behaviour::IsInvoking() const {
  for (const auto& i : World::Current().invokes_)
    if (i.target == this && i.life->object) return true;
  return false;
}

// ---- Event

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
