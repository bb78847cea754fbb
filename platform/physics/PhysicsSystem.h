#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/engine/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/StaticGrid.h"
#include "platform/physics/WorldShape.h"

class Behaviour;
class Collider;
class Rigidbody;

enum class TriggerPhase { Enter, Stay, Exit };

// The physics step, run by the World after each FixedUpdate pass:
//  1. exits owed by colliders switched off since the last step;
//  2. bodies move by their velocities, within their constraints;
//  3. every pair with a rigid body on at least one side (not both on the same body) is tested;
//     solid pairs push simulated bodies apart and stop them along the contact normal;
//  4. callbacks: trigger and collision enters, then trigger exits, then a stay for every trigger
//     overlap that holds, new ones included. Solid pairs report OnCollisionEnter once per new
//     contact, with its points; there is no stay or exit for them.
// Callbacks go to every behaviour, enabled or not, on the collider's object and on its body's
// object; never to an object that is inactive or being destroyed, re-checked before each single
// delivery. Of a pair the non-trigger side is told first, then the trigger; otherwise the collider
// created first. A destroyed collider's overlaps end without callbacks.
// Overlaps are found at each step from the transforms as they stand (no sweeping): a trigger
// must be deeper than what a collider travels in one step (0.9 m at 160 km/h).
// Each collider's body and world shape are kept from step to step and made again only when its
// transforms, its sizes or the bodies and parents above it change; the colliders without a body
// sit in a grid on the ground, which the bodies' colliders and the rays look up.
class PhysicsSystem : public WorldSystem {
public:
  // A touching solid pair stays one contact while the gap between them is at most this.
  float contactOffset = 0.02f;

  void FixedStep() override;

  // The nearest collider along the ray within `maxDistance`; triggers only when asked; the
  // colliders of `ignore` are passed through.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               RaycastHit* hit = nullptr, bool hitTriggers = false,
               const Rigidbody* ignore = nullptr) const;

  // Test hooks: deliver as a step would, without touching the overlap bookkeeping. The contacts
  // are as `a` sees them (normals pointing toward `a`); `b` is told the mirrored ones.
  void SimulateTrigger(TriggerPhase phase, Collider& trigger, Collider& other);
  void SimulateCollision(Collider& a, Collider& b, std::span<const ContactPoint> contacts);

  // Whether the two are held as overlapping (trigger) or touching (solid) since the last step.
  bool IsTouching(const Collider& a, const Collider& b) const;
  std::size_t overlapCount() const { return pairs_.size(); }
  std::int64_t stepCount() const { return steps_; }

  // Registration, by Collider and Rigidbody themselves.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void ColliderSwitchedOff(Collider& c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);

private:
  struct Pair {
    Collider* a;  // the one registered first
    Collider* b;
    std::uint64_t keyA, keyB;
    std::uint32_t genA, genB;
    bool trigger;
    bool fresh;    // not held at the previous step
    bool entered;  // its enter has been delivered
    Rigidbody* bodyA;  // valid during the step that found the pair
    Rigidbody* bodyB;
    glm::vec3 normal;  // from a toward b
    float depth;
    std::uint32_t contactOffset, contactCount;
  };
  // The receivers of an exit as they were when their collider was switched off.
  struct OwedExit {
    Collider* a;
    Collider* b;
    Ref<GameObject> receivers[2][2];  // [side][own object, body object]
  };

  void DeliverOwedExits();
  void Integrate(float dt);
  void Gather() const;
  void FindPairs();
  void Consider(Collider& x, Collider& y);
  void Resolve();
  void Merge();
  void Deliver();

  bool Stale(const Pair& p) const;
  // The collider's body as things stand now, from its cache when nothing above it changed.
  Rigidbody* BodyOf(const Collider& c) const;
  GameObject* BodyObjectOf(const Collider& c) const;
  bool OwnBody(const Collider& c) const;
  bool FirstIsA(const Collider& a, const Collider& b) const;
  // Makes the collider's world shape again if its transforms or sizes changed; true if so.
  static bool FreshShape(Collider& c);
  void RebuildGrid() const;
  // Calls `fn` on each behaviour of `g` that can be told now, while `still()` holds.
  template <class Still, class Fn>
  void Tell(GameObject* g, const char* what, Still&& still, Fn&& fn);
  template <class Still, class Fn>
  void TellSide(Collider& self, const char* what, Still&& still, Fn&& fn);
  template <class Still>
  void TellTrigger(TriggerPhase phase, Collider& first, Collider& second, Still&& still);
  template <class Still>
  void TellCollision(Collider& a, Collider& b, std::span<const ContactPoint> forA,
                     std::span<ContactPoint> forB, Still&& still);

  std::vector<Collider*> colliders_;  // registration order
  std::vector<Rigidbody*> bodies_;
  std::uint64_t nextSerial_ = 1;
  std::int64_t steps_ = 0;
  std::uint64_t bodiesEpoch_ = 1;  // raised when a body is added or removed

  // What the caches were last brought up to date with (Gather, and Raycast between steps).
  mutable bool listsDirty_ = true;  // a collider was added or removed
  mutable std::uint64_t seenEpoch_ = 0;
  mutable std::uint64_t seenHierarchy_ = 0;
  mutable std::uint64_t seenStamp_ = 0;
  mutable std::uint64_t seenEdits_ = 0;
  // The colliders with a body and those without, in registration order; the grid holds the
  // latter as they stood when it was built, and `loose_` those that have moved since.
  mutable std::vector<Collider*> dynamic_;
  mutable std::vector<Collider*> static_;
  mutable std::vector<Collider*> loose_;
  mutable std::vector<StaticGrid::Box> boxes_;
  mutable StaticGrid grid_;

  // Reused every step, so a steady step allocates nothing.
  std::vector<Pair> pairs_;  // sorted by (keyA, keyB)
  std::vector<Pair> next_;
  std::vector<Pair> exits_;
  std::vector<ContactPoint> contacts_;
  std::vector<OwedExit> owed_;
  std::vector<OwedExit> owedNow_;
  std::vector<Behaviour*> told_;
};
