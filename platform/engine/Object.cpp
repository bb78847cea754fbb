/*
 * Ties each object to a shared life record that references read, and passes requests to destroy or
 * keep objects to the World. Null objects, or a request without a World, do nothing.
 */
#include "platform/engine/Object.h"

#include "platform/engine/World.h"

namespace {
std::int64_t nextObjectId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(nextObjectId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
  if (object && World::Exists()) World::Current().RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object && World::Exists()) World::Current().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  // Only roots survive a load, as in the engine the game was written for.
  if (!go || go->transform()->parent()) return;
  if (World::Exists()) World::Current().KeepAcrossLoads(*go);
}
