#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

class GameObject;
class Transform;

// A part of a game object; it lives and dies with its owner.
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

// Most components are behaviours; code that includes this header gets them, and their events, too.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
