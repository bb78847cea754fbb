#include "platform/engine/Behaviour.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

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

void Behaviour::Update() { hookless_ |= kUpdate; }
void Behaviour::LateUpdate() { hookless_ |= kLateUpdate; }
void Behaviour::FixedUpdate() { hookless_ |= kFixedUpdate; }
void Behaviour::OnGUI() { hookless_ |= kOnGUI; }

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
  World::Current().QueueInvoke(*this, method, delay, rate);
}

void Behaviour::CancelInvoke() { World::Current().CancelInvokes(*this, {}); }
void Behaviour::CancelInvoke(std::string_view method) { World::Current().CancelInvokes(*this, method); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return World::Current().HasInvoke(*this, method);
}
bool Behaviour::IsInvoking() const { return World::Current().HasInvoke(*this, {}); }
