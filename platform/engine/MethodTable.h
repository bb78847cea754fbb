/*
 * Wraps member functions of different behaviours in one call signature and keeps them under names.
 * The method's parameter and return type pick the overload of Add, which records the argument kind
 * and builds a lambda that casts the behaviour, converts the argument and makes the call. A caller
 * gets the entry from Find and runs its call with a behaviour and an argument.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Sequence.h"

class Behaviour;

// The constant argument of a call by name: none, int, float, text or an object.
using MethodArg = std::variant<std::monostate, int, float, std::string, Ref<Object>>;

// Name -> member function, so delayed calls, button bindings, tween events and host messages
// can reach a behaviour's methods by their names.
class MethodTable {
public:
  enum class ArgKind { None, Int, Float, String, Object };
  struct Entry {
    std::string name;
    // Tells a caller what the method takes; the call converts its argument without looking at
    // this.
    ArgKind kind;
    std::function<void(Behaviour&, const MethodArg&)> call;
  };

  template <class T>
  MethodTable& Add(std::string name, void (T::*m)()) {
    // The cast is unchecked, so the behaviour passed to the call must really be a T. Put returns
    // the table, which lets Add calls be chained.
    return Put(std::move(name), ArgKind::None,
               [m](Behaviour& b, const MethodArg&) { (static_cast<T&>(b).*m)(); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*m)(int)) {
    return Put(std::move(name), ArgKind::Int,
               [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(AsInt(a)); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*m)(float)) {
    return Put(std::move(name), ArgKind::Float,
               [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(AsFloat(a)); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*m)(std::string)) {
    return Put(std::move(name), ArgKind::String,
               [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(AsString(a)); });
  }
  template <class T, class O>
  MethodTable& Add(std::string name, void (T::*m)(O*)) {
    // An empty reference, an object of another type or an argument of another kind reaches the
    // method as null, so the method must allow for it.
    return Put(std::move(name), ArgKind::Object, [m](Behaviour& b, const MethodArg& a) {
      (static_cast<T&>(b).*m)(dynamic_cast<O*>(AsObject(a)));
    });
  }
  // A method that returns a sequence is started as one on the behaviour.
  template <class T>
  MethodTable& Add(std::string name, Sequence (T::*m)()) {
    // The kind describes the parameters only, so nothing in the entry shows that the call starts a
    // sequence.
    return Put(std::move(name), ArgKind::None, [m](Behaviour& b, const MethodArg&) {
      StartOn(b, (static_cast<T&>(b).*m)());
    });
  }
  template <class T>
  MethodTable& Add(std::string name, Sequence (T::*m)(float)) {
    return Put(std::move(name), ArgKind::Float, [m](Behaviour& b, const MethodArg& a) {
      StartOn(b, (static_cast<T&>(b).*m)(AsFloat(a)));
    });
  }

  const Entry* Find(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }

  static int AsInt(const MethodArg& a);
  static float AsFloat(const MethodArg& a);
  static std::string AsString(const MethodArg& a);
  static Object* AsObject(const MethodArg& a);

private:
  MethodTable& Put(std::string name, ArgKind kind,
                   std::function<void(Behaviour&, const MethodArg&)> call);
  // Defined in the source file because Behaviour is only declared here, and a call on it needs the
  // full type.
  static void StartOn(Behaviour& b, Sequence s);
  // In the order added, with duplicate names kept.
  std::vector<Entry> entries_;
};
