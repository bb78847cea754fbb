#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Sequence.h"

class GameObject;
class Transform;
class Collider;
struct Collision;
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
    ArgKind kind;
    std::function<void(Behaviour&, const MethodArg&)> call;
  };

  template <class T>
  MethodTable& Add(std::string name, void (T::*m)()) {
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
    return Put(std::move(name), ArgKind::Object, [m](Behaviour& b, const MethodArg& a) {
      (static_cast<T&>(b).*m)(dynamic_cast<O*>(AsObject(a)));
    });
  }
  // A method that returns a sequence is started as one on the behaviour.
  template <class T>
  MethodTable& Add(std::string name, Sequence (T::*m)()) {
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
  static void StartOn(Behaviour& b, Sequence s);
  std::vector<Entry> entries_;
};

class Component : public Object {
public:
  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

// A component with an enabled flag and the engine's hooks; game components derive from it.
class Behaviour : public Component {
public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnGUI() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnTransformChildrenChanged() {}

  // The methods reachable by name; each class lists its own.
  virtual const MethodTable& Methods() const;
  // Calls a method by name; throws when the class has no such method.
  void SendMessage(std::string_view method, const MethodArg& arg = {});

  // Timed sequences: stopped when this behaviour's object is deactivated or destroyed.
  // Returns an id for StopCoroutine, or 0 when the object is inactive and nothing started.
  std::int64_t StartCoroutine(Sequence sequence);
  void StopCoroutine(std::int64_t id);
  void StopAllCoroutines();

  // Delayed calls by method name, in game time; they fire even while the object is inactive.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;  // OnEnable delivered and no OnDisable since
};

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
