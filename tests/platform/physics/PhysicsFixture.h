/*
 * Builds small physics scenes and records the callbacks they cause, so tests can compare exact
 * sequences. Box and Ball attach a probe to each object, Step advances the simulation, and the
 * probes append to one journal that Take hands over and empties. The fixture owns that journal,
 * and the probes reach it through a static pointer that is set only while a test runs.
 */
#pragma once
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// Writes every physics callback its object gets into a shared journal, as "who:Event:other".
class PhysicsProbe : public Behaviour {
public:
  static inline std::vector<std::string>* journal = nullptr;
  // Both hooks run after the line is noted, so a hook that throws or switches its object off still
  // leaves its own call in the journal.
  std::function<void(Collider&)> onStay;
  std::function<void(Collider&)> onEnter;
  std::vector<Collision> collisions;  // valid fields only: collider, gameObject, rigidbody
  std::vector<std::vector<ContactPoint>> contacts;

  void Note(const char* what, const GameObject* other) {
    if (journal) journal->push_back(gameObject()->name + ":" + what + ":" + other->name);
  }
  void OnTriggerEnter(Collider& c) override {
    Note("Enter", c.gameObject());
    if (onEnter) onEnter(c);
  }
  void OnTriggerStay(Collider& c) override {
    Note("Stay", c.gameObject());
    if (onStay) onStay(c);
  }
  void OnTriggerExit(Collider& c) override { Note("Exit", c.gameObject()); }
  // Entry i of contacts belongs to entry i of collisions. The points are copied into a vector of
  // their own so that tests can read them after the callback has returned.
  void OnCollisionEnter(const Collision& c) override {
    Note("Hit", c.gameObject);
    collisions.push_back(c);
    contacts.emplace_back(c.contacts.begin(), c.contacts.end());
  }
};

class PhysicsTest : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    PhysicsProbe::journal = &journal;
  }
  // The world goes first, so callbacks raised during its teardown still find a live journal;
  // clearing the pointer afterwards keeps it from outliving the vector.
  void TearDown() override {
    TestWorld::TearDown();
    PhysicsProbe::journal = nullptr;
  }

  // An object with a box collider and a probe; with `body`, a rigid body on the same object.
  GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger, bool body,
                  Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is local, so with a parent given it is relative to that parent.
    go->transform()->SetLocalPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->isTrigger = trigger;
    if (body) go->AddComponent<Rigidbody>();
    go->AddComponent<PhysicsProbe>();
    return go;
  }
  GameObject* Ball(const std::string& name, glm::vec3 pos, float radius, bool body) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(pos);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    if (body) go->AddComponent<Rigidbody>();
    go->AddComponent<PhysicsProbe>();
    return go;
  }
  // One frame holding exactly one physics step.
  void Step(int n = 1) { Frames(n, 0.02f); }
  PhysicsSystem& physics() { return world->System<PhysicsSystem>(); }
  // The exchange empties the vector in place, so the probes' pointer stays valid and the next Take
  // returns only later events.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};
