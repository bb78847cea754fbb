/*
 * A node of the scene tree that owns its components, the transform among them, and finds others by
 * type. Look-ups test components with dynamic_cast in list order, then follow the transform links
 * down to children or up to parents. AddComponent goes through Attach, which sets the owner before
 * the World hears of the component. The Component templates at the end forward to the owner and
 * stand here because they need GameObject to be complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class GameObject : public Object {
public:
  // Creates an object in the scene being built or the active scene, under `parent` when given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  ~GameObject() override;

  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  int scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    // The constructor of T runs before Attach sets the owner, so work that needs the game object
    // can't be done in it.
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // A base class as T matches its derived components too, and the first match wins. Components
    // being destroyed are passed over while they are still in the list.
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // The search goes depth first: a child's whole subtree comes before the next child. Unless
    // inactive objects are included, an inactive one closes off its entire branch.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    // Starts at this object itself and climbs to the root; unlike the downward search, it also
    // looks at inactive objects.
    for (const GameObject* g = this; g;
         g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Look-ups over every loaded scene; only objects active in the hierarchy are found.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // "Parent/Child/..." as the host names objects.
  std::string Path() const;

private:
  friend class World;
  friend class Transform;
  friend class Object;
  GameObject(std::string name, int scene);
  void Attach(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Appends to one shared vector: for an object with two children, its own matches, then the
    // first child's subtree, then the second's.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }

  // Not an owning pointer: the constructor puts the transform first in components_, which owns it.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // The object's own switch. It can be true while activeInHierarchy_ is false, when a parent is
  // inactive.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int scene_ = 0;
};

// These follow owner_ unchecked, so the component must already be attached.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
