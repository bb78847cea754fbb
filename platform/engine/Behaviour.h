#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Sequence.h"

class Collider;
struct Collision;

// A component with an enabled flag and the engine's hooks; game components derive from it.
class Behaviour : public Component {
public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions of the per-frame hooks tell the World that the class does not override
  // them, so it stops calling them; an override must not call them.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnGUI();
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
  // The World's per-frame lists, one bit each: the hooks, and "still to start".
  enum ListBit : std::uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kOnGUI = 8,
    kToStart = 16,
  };
  std::int64_t order_ = 0;     // creation order among behaviours, from 1
  std::uint8_t hookless_ = 0;  // hooks whose base version ran
  std::uint8_t listed_ = 0;    // lists it is on
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;  // OnEnable delivered and no OnDisable since
};
