#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/Rigidbody.h"

namespace {

bool ObjectLive(const GameObject* g) { return g && g->activeInHierarchy() && !g->IsDestroying(); }

bool ColliderLive(const Collider& c) {
  return c.awoken() && c.enabled() && !c.IsDestroying() && ObjectLive(c.gameObject());
}

bool Gone(const Collider& c) { return c.IsDestroying() || c.gameObject()->IsDestroying(); }

bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
  return a1 < a2 || (a1 == a2 && b1 < b2);
}

// Position bits 2, 4, 8 and rotation bits 16, 32, 64 mask the world axes x, y, z.
glm::vec3 Free(int constraints, int firstBit) {
  return {constraints & firstBit ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
          constraints & (firstBit << 2) ? 0.0f : 1.0f};
}

GameObject* BodyObjectOf(const Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb && rb->gameObject() != c.gameObject() ? rb->gameObject() : nullptr;
}

bool OwnBody(const Collider& c) {
  const Rigidbody* rb = c.attachedRigidbody();
  return rb && rb->gameObject() == c.gameObject();
}

// The side told first: the collider that is not a trigger; of two triggers, the one whose body
// is on its own object (a figure that walks itself into a zone hears of it before the zone);
// else the one registered first.
bool FirstIsA(const Collider& a, const Collider& b) {
  if (a.isTrigger != b.isTrigger) return !a.isTrigger;
  if (a.isTrigger && OwnBody(a) != OwnBody(b)) return OwnBody(a);
  return true;
}

ContactPoint Mirror(const ContactPoint& p) {
  return ContactPoint{p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider};
}

}  // namespace

// ---- registration

void PhysicsSystem::AddCollider(Collider* c) {
  c->serial_ = nextSerial_++;
  colliders_.push_back(c);
}

void PhysicsSystem::RemoveCollider(Collider* c) {
  std::erase(colliders_, c);
  auto involves = [c](const auto& p) { return p.a == c || p.b == c; };
  std::erase_if(pairs_, involves);
  std::erase_if(owed_, involves);
}

void PhysicsSystem::AddBody(Rigidbody* b) { bodies_.push_back(b); }
void PhysicsSystem::RemoveBody(Rigidbody* b) { std::erase(bodies_, b); }

void PhysicsSystem::ColliderSwitchedOff(Collider& c) {
  if (!Gone(c)) {
    for (const Pair& p : pairs_) {
      if ((p.a != &c && p.b != &c) || !p.trigger || !p.entered || Stale(p)) continue;
      OwedExit e{p.a, p.b, {}};
      Collider* sides[2] = {p.a, p.b};
      for (int s = 0; s < 2; ++s) {
        if (GameObject* g = sides[s]->gameObject(); ObjectLive(g)) e.receivers[s][0] = g;
        if (GameObject* g = BodyObjectOf(*sides[s]); ObjectLive(g)) e.receivers[s][1] = g;
      }
      owed_.push_back(std::move(e));
    }
  }
  ++c.generation_;  // what it held is stale; switched on again, it enters afresh
}

bool PhysicsSystem::Stale(const Pair& p) const {
  return p.a->generation_ != p.genA || p.b->generation_ != p.genB;
}

// ---- the step

void PhysicsSystem::FixedStep() {
  ++steps_;
  DeliverOwedExits();
  Integrate(Time::fixedDeltaTime);
  Gather();
  FindPairs();
  Resolve();
  Merge();
  Deliver();
}

void PhysicsSystem::DeliverOwedExits() {
  if (owed_.empty()) return;
  owedNow_.swap(owed_);  // exits owed during this delivery wait for the next step
  for (std::size_t i = 0; i < owedNow_.size(); ++i) {
    const bool aFirst = FirstIsA(*owedNow_[i].a, *owedNow_[i].b);
    for (int k = 0; k < 2; ++k) {
      const int s = (k == 0) == aFirst ? 0 : 1;
      Collider& other = s == 0 ? *owedNow_[i].b : *owedNow_[i].a;
      for (int r = 0; r < 2; ++r)
        Tell(owedNow_[i].receivers[s][r].get(), "OnTriggerExit", [] { return true; },
             [&other](Behaviour& b) { b.OnTriggerExit(other); });
    }
  }
  owedNow_.clear();
}

void PhysicsSystem::Integrate(float dt) {
  for (Rigidbody* b : bodies_) {
    if (!b->simulated()) continue;
    b->velocity *= Free(b->constraints, RigidbodyConstraints::FreezePositionX);
    b->angularVelocity *= Free(b->constraints, RigidbodyConstraints::FreezeRotationX);
    Transform* t = b->transform();
    if (b->velocity != glm::vec3(0.0f)) t->SetPosition(t->position() + b->velocity * dt);
    const float w = glm::length(b->angularVelocity);
    if (w > 0.0f) t->SetRotation(glm::angleAxis(w * dt, b->angularVelocity / w) * t->rotation());
  }
}

void PhysicsSystem::Gather() {
  live_.clear();
  for (Collider* c : colliders_)
    if (ColliderLive(*c)) live_.push_back(Live{c, c->attachedRigidbody(), c->worldShape()});
}

void PhysicsSystem::FindPairs() {
  next_.clear();
  contacts_.clear();
  std::size_t old = 0;  // pairs_ and the loops below both run in key order
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const Live& A = live_[i];
    for (std::size_t j = i + 1; j < live_.size(); ++j) {
      const Live& B = live_[j];
      if ((!A.body && !B.body) || A.body == B.body) continue;
      const std::uint64_t ka = A.collider->serial_, kb = B.collider->serial_;
      while (old < pairs_.size() && KeyLess(pairs_[old].keyA, pairs_[old].keyB, ka, kb)) ++old;
      const bool trigger = A.collider->isTrigger || B.collider->isTrigger;
      const bool held = old < pairs_.size() && pairs_[old].keyA == ka && pairs_[old].keyB == kb &&
                        pairs_[old].trigger == trigger && !Stale(pairs_[old]);
      // A touching solid pair keeps its contact within the offset, so resting against a wall
      // is one contact rather than one every other step.
      const float margin = !trigger && held ? contactOffset : 0.0f;
      if (!AabbOverlap(A.shape, B.shape, margin)) continue;
      Manifold m;
      if (!TestOverlap(A.shape, B.shape, margin, trigger ? nullptr : &m)) continue;
      Pair p{A.collider, B.collider, ka, kb, A.collider->generation_, B.collider->generation_,
             trigger, !held, held && pairs_[old].entered, A.body, B.body, m.normal, m.depth,
             static_cast<std::uint32_t>(contacts_.size()), 0};
      if (!trigger) {
        for (int k = 0; k < m.pointCount; ++k)
          contacts_.push_back(ContactPoint{m.points[static_cast<std::size_t>(k)], -m.normal, -m.depth,
                                           A.collider, B.collider});
        p.contactCount = static_cast<std::uint32_t>(m.pointCount);
      }
      next_.push_back(p);
    }
  }
}

void PhysicsSystem::Resolve() {
  auto push = [](Rigidbody* b, const glm::vec3& dir, float depth) {
    // Pushes along one direction do not add up: several colliders of one body against the same
    // wall move it out once.
    const glm::vec3 q = dir * depth * Free(b->constraints, RigidbodyConstraints::FreezePositionX);
    const float len = glm::length(q);
    if (len <= 0.0f) return;
    const glm::vec3 u = q / len;
    const float covered = glm::dot(b->push_, u);
    if (covered < len) b->push_ += u * (len - covered);
    const float into = glm::dot(b->velocity, -dir);
    if (into > 0.0f) b->velocity += dir * into;
  };
  bool any = false;
  for (const Pair& p : next_) {
    if (p.trigger || p.depth <= 0.0f) continue;
    const bool dynA = p.bodyA && p.bodyA->simulated();
    const bool dynB = p.bodyB && p.bodyB->simulated();
    if (!dynA && !dynB) continue;
    const float shareA = dynA && dynB ? p.bodyB->mass() / (p.bodyA->mass() + p.bodyB->mass()) : 1.0f;
    if (dynA) push(p.bodyA, -p.normal, p.depth * shareA);
    if (dynB) push(p.bodyB, p.normal, p.depth * (dynA ? 1.0f - shareA : 1.0f));
    any = true;
  }
  if (!any) return;
  for (Rigidbody* b : bodies_) {
    if (b->push_ == glm::vec3(0.0f)) continue;
    b->transform()->SetPosition(b->transform()->position() + b->push_);
    b->push_ = glm::vec3(0.0f);
  }
}

void PhysicsSystem::Merge() {
  exits_.clear();
  std::size_t n = 0;
  for (const Pair& o : pairs_) {
    if (Stale(o)) continue;  // switched off: its exits are owed already
    while (n < next_.size() && KeyLess(next_[n].keyA, next_[n].keyB, o.keyA, o.keyB)) ++n;
    const bool still = n < next_.size() && next_[n].keyA == o.keyA && next_[n].keyB == o.keyB &&
                       next_[n].trigger == o.trigger;
    if (still || !o.trigger || !o.entered || Gone(*o.a) || Gone(*o.b)) continue;
    exits_.push_back(o);
  }
  pairs_.swap(next_);
}

void PhysicsSystem::Deliver() {
  // pairs_ does not change while callbacks run: switching a collider off only raises its
  // generation, and colliders are freed at the end of the frame.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i].fresh || Stale(pairs_[i])) continue;
    pairs_[i].entered = true;
    const Pair p = pairs_[i];
    auto still = [this, i] { return !Stale(pairs_[i]); };
    if (p.trigger) {
      const bool aFirst = FirstIsA(*p.a, *p.b);
      TellTrigger(TriggerPhase::Enter, aFirst ? *p.a : *p.b, aFirst ? *p.b : *p.a, still);
    } else {
      std::array<ContactPoint, Manifold::kMaxPoints> mirrored;
      TellCollision(*p.a, *p.b,
                    std::span<const ContactPoint>(contacts_).subspan(p.contactOffset, p.contactCount),
                    std::span<ContactPoint>(mirrored).first(p.contactCount), still);
    }
  }
  for (std::size_t i = 0; i < exits_.size(); ++i) {
    const Pair p = exits_[i];
    const bool aFirst = FirstIsA(*p.a, *p.b);
    TellTrigger(TriggerPhase::Exit, aFirst ? *p.a : *p.b, aFirst ? *p.b : *p.a, [] { return true; });
  }
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i].trigger || !pairs_[i].entered || Stale(pairs_[i])) continue;
    const Pair p = pairs_[i];
    auto still = [this, i] { return !Stale(pairs_[i]); };
    const bool aFirst = FirstIsA(*p.a, *p.b);
    TellTrigger(TriggerPhase::Stay, aFirst ? *p.a : *p.b, aFirst ? *p.b : *p.a, still);
  }
}

// ---- delivery

template <class Still, class Fn>
void PhysicsSystem::Tell(GameObject* g, const char* what, Still&& still, Fn&& fn) {
  if (!g) return;
  // A snapshot of the receivers: a callback may add or destroy components.
  const std::size_t from = told_.size();
  for (const auto& c : g->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) told_.push_back(b);
  const std::size_t to = told_.size();
  for (std::size_t k = from; k < to; ++k) {
    Behaviour* b = told_[k];
    if (!still() || !ObjectLive(g) || b->IsDestroying() || !b->awoken()) continue;
    World::Guard(b, what, [&] { fn(*b); });
  }
  told_.resize(from);
}

template <class Still, class Fn>
void PhysicsSystem::TellSide(Collider& self, const char* what, Still&& still, Fn&& fn) {
  GameObject* own = self.gameObject();
  GameObject* body = BodyObjectOf(self);
  Tell(own, what, still, fn);
  Tell(body, what, still, fn);
}

template <class Still>
void PhysicsSystem::TellTrigger(TriggerPhase phase, Collider& first, Collider& second, Still&& still) {
  Collider* sides[2][2] = {{&first, &second}, {&second, &first}};
  for (auto& s : sides) {
    Collider& self = *s[0];
    Collider& other = *s[1];
    switch (phase) {
      case TriggerPhase::Enter:
        TellSide(self, "OnTriggerEnter", still, [&other](Behaviour& b) { b.OnTriggerEnter(other); });
        break;
      case TriggerPhase::Stay:
        TellSide(self, "OnTriggerStay", still, [&other](Behaviour& b) { b.OnTriggerStay(other); });
        break;
      case TriggerPhase::Exit:
        TellSide(self, "OnTriggerExit", still, [&other](Behaviour& b) { b.OnTriggerExit(other); });
        break;
    }
  }
}

template <class Still>
void PhysicsSystem::TellCollision(Collider& a, Collider& b, std::span<const ContactPoint> forA,
                                  std::span<ContactPoint> forB, Still&& still) {
  // Both sides are solid, so the one registered first is told first.
  Rigidbody* ra = a.attachedRigidbody();
  Rigidbody* rb = b.attachedRigidbody();
  const glm::vec3 va = ra ? ra->velocity : glm::vec3(0.0f);
  const glm::vec3 vb = rb ? rb->velocity : glm::vec3(0.0f);
  const Collision toA{&b, b.gameObject(), b.transform(), rb, va - vb, forA};
  TellSide(a, "OnCollisionEnter", still, [&toA](Behaviour& x) { x.OnCollisionEnter(toA); });
  for (std::size_t k = 0; k < forA.size(); ++k) forB[k] = Mirror(forA[k]);
  const Collision toB{&a, a.gameObject(), a.transform(), ra, vb - va, forB};
  TellSide(b, "OnCollisionEnter", still, [&toB](Behaviour& x) { x.OnCollisionEnter(toB); });
}

// ---- queries and test hooks

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            RaycastHit* hit, bool hitTriggers, const Rigidbody* ignore) const {
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return false;
  const glm::vec3 dir = direction / len;
  bool found = false;
  float best = maxDistance;
  for (Collider* c : colliders_) {
    if (!ColliderLive(*c) || (c->isTrigger && !hitTriggers)) continue;
    Rigidbody* body = c->attachedRigidbody();
    if (ignore && body == ignore) continue;
    float d;
    glm::vec3 n;
    if (!RayShape(c->worldShape(), origin, dir, best, d, n)) continue;
    if (found && d >= best) continue;
    found = true;
    best = d;
    if (hit) *hit = RaycastHit{c, body, origin + dir * d, n, d};
  }
  return found;
}

void PhysicsSystem::SimulateTrigger(TriggerPhase phase, Collider& trigger, Collider& other) {
  TellTrigger(phase, other, trigger, [] { return true; });
}

void PhysicsSystem::SimulateCollision(Collider& a, Collider& b, std::span<const ContactPoint> contacts) {
  std::vector<ContactPoint> mirrored(contacts.size());
  TellCollision(a, b, contacts, std::span<ContactPoint>(mirrored), [] { return true; });
}

bool PhysicsSystem::IsTouching(const Collider& a, const Collider& b) const {
  for (const Pair& p : pairs_)
    if (((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) && !Stale(p)) return true;
  return false;
}
