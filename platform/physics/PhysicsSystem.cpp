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

ContactPoint Mirror(const ContactPoint& p) {
  return ContactPoint{p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider};
}

}  // namespace

// ---- registration

void PhysicsSystem::AddCollider(Collider* c) {
  c->serial_ = nextSerial_++;
  colliders_.push_back(c);
  listsDirty_ = true;
}

void PhysicsSystem::RemoveCollider(Collider* c) {
  std::erase(colliders_, c);
  std::erase(dynamic_, c);
  std::erase(static_, c);
  std::erase(loose_, c);
  listsDirty_ = true;
  auto involves = [c](const auto& p) { return p.a == c || p.b == c; };
  std::erase_if(pairs_, involves);
  std::erase_if(owed_, involves);
}

void PhysicsSystem::AddBody(Rigidbody* b) {
  bodies_.push_back(b);
  ++bodiesEpoch_;
}

void PhysicsSystem::RemoveBody(Rigidbody* b) {
  std::erase(bodies_, b);
  ++bodiesEpoch_;
}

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

// ---- the caches

Rigidbody* PhysicsSystem::BodyOf(const Collider& c) const {
  // The epoch is compared first: a body removed since may be freed already.
  Collider& m = const_cast<Collider&>(c);
  if (!m.bodyKnown_ || m.bodyEpoch_ != bodiesEpoch_ || m.bodyHierarchy_ != Transform::HierarchyStamp() ||
      (m.body_ && m.body_->IsDestroying())) {
    m.body_ = c.GetComponentInParent<Rigidbody>();
    m.bodyEpoch_ = bodiesEpoch_;
    m.bodyHierarchy_ = Transform::HierarchyStamp();
    m.bodyKnown_ = true;
  }
  return m.body_;
}

bool PhysicsSystem::OwnBody(const Collider& c) const {
  const Rigidbody* rb = BodyOf(c);
  return rb && rb->gameObject() == c.gameObject();
}

// The side told first: the collider that is not a trigger; of two triggers, the one whose body
// is on its own object (a figure that walks itself into a zone hears of it before the zone);
// else the one registered first.
bool PhysicsSystem::FirstIsA(const Collider& a, const Collider& b) const {
  if (a.isTrigger != b.isTrigger) return !a.isTrigger;
  if (a.isTrigger && OwnBody(a) != OwnBody(b)) return OwnBody(a);
  return true;
}

GameObject* PhysicsSystem::BodyObjectOf(const Collider& c) const {
  Rigidbody* rb = BodyOf(c);
  return rb && rb->gameObject() != c.gameObject() ? rb->gameObject() : nullptr;
}

bool PhysicsSystem::FreshShape(Collider& c) {
  if (!c.shapeDirty_ && !c.transform()->ChangedSince(c.shapeStamp_)) return false;
  c.shape_ = c.worldShape();
  c.shapeStamp_ = Transform::CurrentStamp();
  c.shapeDirty_ = false;
  return true;
}

void PhysicsSystem::RebuildGrid() const {
  boxes_.clear();
  for (Collider* c : static_) {
    c->loose_ = false;
    boxes_.push_back(StaticGrid::Box{c->shape_.aabbMin, c->shape_.aabbMax});
  }
  loose_.clear();
  grid_.Build(boxes_);
}

void PhysicsSystem::Gather() const {
  // Which colliders have a body changes only when bodies come or go, a parent changes or a body
  // is being destroyed; then every collider is sorted again and the grid is built afresh.
  bool sort = listsDirty_ || seenEpoch_ != bodiesEpoch_ || seenHierarchy_ != Transform::HierarchyStamp();
  for (std::size_t i = 0; i < dynamic_.size() && !sort; ++i) sort = BodyOf(*dynamic_[i]) == nullptr;
  const bool anyMoved = Transform::CurrentStamp() != seenStamp_ || Collider::edits_ != seenEdits_;
  if (sort) {
    dynamic_.clear();
    static_.clear();
    for (Collider* c : colliders_) {
      FreshShape(*c);
      (BodyOf(*c) ? dynamic_ : static_).push_back(c);
    }
    RebuildGrid();
  } else if (anyMoved) {
    // With no transform written and no collider edited since the last look, every shape still
    // holds (the rays of one frame share one look).
    for (Collider* c : dynamic_) FreshShape(*c);
    // A collider without a body that moves is looked at one by one until enough of them have
    // moved to make building the grid again worth it.
    for (Collider* c : static_)
      if (FreshShape(*c) && !c->loose_) {
        c->loose_ = true;
        loose_.push_back(c);
      }
    if (loose_.size() > 8 + static_.size() / 8) RebuildGrid();
  }
  listsDirty_ = false;
  seenEpoch_ = bodiesEpoch_;
  seenHierarchy_ = Transform::HierarchyStamp();
  seenStamp_ = Transform::CurrentStamp();
  seenEdits_ = Collider::edits_;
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

void PhysicsSystem::FindPairs() {
  next_.clear();
  contacts_.clear();
  const float reach = std::max(contactOffset, 0.0f);
  for (std::size_t i = 0; i < dynamic_.size(); ++i) {
    Collider& A = *dynamic_[i];
    if (!ColliderLive(A)) continue;
    for (std::size_t j = i + 1; j < dynamic_.size(); ++j)
      if (ColliderLive(*dynamic_[j]) && dynamic_[j]->body_ != A.body_) Consider(A, *dynamic_[j]);
    grid_.Query(A.shape_.aabbMin - reach, A.shape_.aabbMax + reach, [&](std::uint32_t k) {
      Collider& B = *static_[k];
      if (!B.loose_ && ColliderLive(B)) Consider(A, B);
    });
    for (Collider* B : loose_)
      if (ColliderLive(*B)) Consider(A, *B);
  }
  // Pairs are kept, resolved and told in the order of their colliders' registration.
  std::sort(next_.begin(), next_.end(),
            [](const Pair& x, const Pair& y) { return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB); });
}

void PhysicsSystem::Consider(Collider& x, Collider& y) {
  Collider& A = x.serial_ < y.serial_ ? x : y;
  Collider& B = x.serial_ < y.serial_ ? y : x;
  const std::uint64_t ka = A.serial_, kb = B.serial_;
  auto old = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{ka, kb}, [](const Pair& p, const auto& k) {
    return KeyLess(p.keyA, p.keyB, k.first, k.second);
  });
  const bool trigger = A.isTrigger || B.isTrigger;
  const bool held = old != pairs_.end() && old->keyA == ka && old->keyB == kb && old->trigger == trigger && !Stale(*old);
  // A touching solid pair keeps its contact within the offset, so resting against a wall
  // is one contact rather than one every other step.
  const float margin = !trigger && held ? contactOffset : 0.0f;
  if (!AabbOverlap(A.shape_, B.shape_, margin)) return;
  Manifold m;
  if (!TestOverlap(A.shape_, B.shape_, margin, trigger ? nullptr : &m)) return;
  Pair p{&A, &B, ka, kb, A.generation_, B.generation_, trigger, !held, held && old->entered, A.body_, B.body_,
         m.normal, m.depth, static_cast<std::uint32_t>(contacts_.size()), 0};
  if (!trigger) {
    for (int k = 0; k < m.pointCount; ++k)
      contacts_.push_back(ContactPoint{m.points[static_cast<std::size_t>(k)], -m.normal, -m.depth, &A, &B});
    p.contactCount = static_cast<std::uint32_t>(m.pointCount);
  }
  next_.push_back(p);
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
  Rigidbody* ra = BodyOf(a);
  Rigidbody* rb = BodyOf(b);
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
  Gather();
  bool found = false;
  float best = maxDistance;
  std::uint64_t bestSerial = 0;
  RaycastHit result;
  // The nearest hit wins; of equally near ones, the collider registered first.
  auto test = [&](Collider& c) {
    if (!ColliderLive(c) || (c.isTrigger && !hitTriggers)) return;
    Rigidbody* body = c.body_;
    if (ignore && body == ignore) return;
    float d;
    glm::vec3 n;
    if (!RayShape(c.shape_, origin, dir, best, d, n)) return;
    if (found && (d > best || (d == best && c.serial_ > bestSerial))) return;
    found = true;
    best = d;
    bestSerial = c.serial_;
    result = RaycastHit{&c, body, origin + dir * d, n, d};
  };
  for (Collider* c : dynamic_) test(*c);
  for (Collider* c : loose_) test(*c);
  grid_.Ray(origin, dir, maxDistance, [&](std::uint32_t k) {
    if (!static_[k]->loose_) test(*static_[k]);
    return best;
  });
  if (found && hit) *hit = result;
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
