/*
 * Stores callables by name and converts a variant argument to the type a method takes; an argument
 * that doesn't fit becomes zero, empty text or null instead of an error.
 */
#include "platform/engine/MethodTable.h"

#include "platform/engine/Behaviour.h"

MethodTable& MethodTable::Put(std::string n, ArgKind kind,
                              std::function<void(Behaviour&, const MethodArg&)> call) {
  entries_.push_back(Entry{std::move(n), kind, std::move(call)});
  return *this;
}

// The first entry of a name wins, so adding it again doesn't replace it. A later Put may move the
// entries and leave this pointer dangling.
const MethodTable::Entry* MethodTable::Find(std::string_view n) const {
  for (const auto& e : entries_)
    if (e.name == n) return &e;
  return nullptr;
}

int MethodTable::AsInt(const MethodArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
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
