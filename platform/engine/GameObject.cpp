/*
 * Builds each game object around a transform made with it, and passes on to the current World
 * whatever concerns the rest of the scene: creation, activation and the news of an added
 * component. Look-ups walk the World's object list in its order and skip objects that are inactive
 * in the hierarchy or being destroyed.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

GameObject::GameObject(std::string n, int sceneHandle) : scene_(sceneHandle) {
  name = std::move(n);
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
  if (value == activeSelf_) return;
  activeSelf_ = value;
  // Under an inactive parent only the flag changes, since the object stays inactive in the
  // hierarchy either way. A root counts as having an active parent.
  const bool parentActive = !transform_->parent() || transform_->parent()->gameObject()->activeInHierarchy_;
  if (!parentActive) return;
  if (value)
    World::Current().Activate(*this);
  else
    World::Current().Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move empties `c`. The World is told last, when the owner is set and the list
  // holds the component.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  World::Current().ComponentAdded(raw);
}

GameObject* GameObject::Find(std::string_view n) {
  for (const auto& o : World::Current().objects())
    if (o->activeInHierarchy_ && o->name == n && !o->IsDestroying()) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (const auto& o : World::Current().objects())
    if (o->activeInHierarchy_ && o->tag == t && !o->IsDestroying()) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  for (const auto& o : World::Current().objects())
    if (o->activeInHierarchy_ && o->tag == t && !o->IsDestroying()) out.push_back(o.get());
  return out;
}

std::string GameObject::Path() const {
  std::string p = name;
  for (Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
  return p;
}
