#include "app/host/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "game/core/PlayManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kKmh = 3.6f;
constexpr float kComfortBrake = 2.0f;  // m/s^2 the stop is planned with
constexpr float kCreep = 1.2f;         // m/s for the last metres
constexpr float kAtRest = 0.1f;        // m/s: below this the vehicle counts as standing
constexpr float kRayHeight = 1.2f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

glm::vec2 Rotate(const glm::vec2& v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// The angle that turns `from` onto `to` on the ground, positive to the right (y is up, z ahead).
float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
  return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to));
}

}  // namespace

Autopilot::Autopilot(VehicleController& vehicle, GameObject& target) : vehicle_(&vehicle), target_(&target) {
  Goal();
  // The body's footprint, for the rays that look for room ahead.
  for (BoxCollider* box : vehicle.gameObject()->GetComponentsInChildren<BoxCollider>(true))
    if (!box->isTrigger) {
      const glm::vec3 scale = box->transform()->lossyScale();
      halfWidth_ = box->size().x * scale.x * 0.5f;
      halfLength_ = box->size().z * scale.z * 0.5f;
      break;
    }
  const float cruise = kCruiseKmh / kKmh;
  bound_ = 30.0f + 2.0f * distance() / cruise;
}

Autopilot::State Autopilot::Drive() {
  VehicleController* v = vehicle_.get();
  if (!v) return State::Lost;
  const glm::vec2 heading = Heading();
  const glm::vec2 to = Flat(Goal() - v->transform()->position());
  const float d = glm::length(to);
  const float speed = v->speed() / kKmh;

  // 1. At rest on the target: done.
  if (d <= kArrivalMetres && std::abs(speed) < kAtRest) return State::Arrived;

  // 2. The way: straight at the target, or the nearest turn aside that has room.
  const glm::vec2 toward = d > 1e-3f ? to / d : heading;
  const float look = std::clamp(speed * 2.5f + 10.0f, 10.0f, 45.0f);
  glm::vec2 way = toward;
  for (int step = 0; step <= 12; ++step) {
    const float off = glm::radians(15.0f * static_cast<float>((step + 1) / 2)) * (step % 2 ? 1.0f : -1.0f);
    const glm::vec2 candidate = Rotate(toward, off);
    if (Free(candidate, std::min(look, d + halfLength_))) {
      way = candidate;
      break;
    }
  }

  // 3. Steering: toward the way; a target inside the turning circle is first left behind.
  float turn = SignedAngle(heading, way);
  const float radius = v->wheelBase / std::tan(glm::radians(v->maxSteerAngle));
  if (std::abs(SignedAngle(heading, toward)) > glm::radians(70.0f) && d < 2.2f * radius) turn = 0.0f;
  v->SetSteer(std::clamp(turn / glm::radians(25.0f), -1.0f, 1.0f));

  // 4. The speed wanted: cruise, slow in turns, a planned stop on the target.
  float wanted = std::min(kCruiseKmh / kKmh, std::sqrt(2.0f * kComfortBrake * std::max(0.0f, d - 1.0f)));
  if (std::abs(turn) > glm::radians(30.0f)) wanted = std::min(wanted, 5.0f);
  wanted = d <= kArrivalMetres ? 0.0f : std::max(wanted, kCreep);

  // 5. The pedal: gas in forward gear; in reverse gear the one pedal brakes, until standing.
  if (wanted == 0.0f || speed > wanted + 0.5f) {
    if (speed > kAtRest * 1.5f) {
      Gear(false);
      v->SetPedal(std::clamp((speed - wanted) / 2.0f, 0.15f, 1.0f));
    } else {
      Gear(true);
      v->SetPedal(0.0f);
    }
  } else {
    Gear(true);
    v->SetPedal(std::clamp(0.3f + (wanted - speed) / 3.0f, 0.0f, 1.0f));
  }
  return State::Driving;
}

void Autopilot::Release() {
  if (VehicleController* v = vehicle_.get()) {
    v->SetPedal(0.0f);
    v->SetSteer(0.0f);
  }
  Gear(true);
}

float Autopilot::distance() const {
  const VehicleController* v = vehicle_.get();
  if (!v) return 0.0f;
  return glm::length(Flat(Goal() - v->transform()->position()));
}

std::string Autopilot::Hindrance() const {
  const VehicleController* v = vehicle_.get();
  if (!v) return "the vehicle is gone";
  if (!v->canControl) return "the vehicle is not under control";
  if (!v->engineRunning) return "its engine is stopped";
  const Rigidbody* body = v->body();
  if (body && body->isKinematic()) return "its body is held (kinematic)";
  if (body && (body->constraints & RigidbodyConstraints::FreezePosition) != 0) return "the handbrake is on";
  const PlayManager* pm = PlayManager::instance.get();
  const bool forward = pm && pm->GFI && pm->GFI->activeInHierarchy();
  const bool reverse = pm && pm->GBI && pm->GBI->activeInHierarchy();
  if (!forward && !reverse) return "the gear indicators are not shown, so the pedal does nothing";
  return {};
}

glm::vec3 Autopilot::Goal() const {
  // A target removed as the vehicle reaches it (a drop point the stop finishes) stays the goal
  // where it last stood.
  GameObject* t = target_.get();
  if (!t || t->IsDestroying()) return lastGoal_;
  if (auto* zone = t->GetComponent<Collider>())
    lastGoal_ = zone->worldShape().center;
  else
    lastGoal_ = t->transform()->position();
  return lastGoal_;
}

bool Autopilot::Free(const glm::vec2& dir, float metres) const {
  const VehicleController* v = vehicle_.get();
  const glm::vec3 middle = v->transform()->position() + glm::vec3(0.0f, kRayHeight, 0.0f);
  const glm::vec3 ahead(dir.x, 0.0f, dir.y);
  const glm::vec3 side(dir.y, 0.0f, -dir.x);
  const PhysicsSystem& physics = World::Current().System<PhysicsSystem>();
  for (float lane : {-1.0f, 0.0f, 1.0f}) {
    const glm::vec3 origin = middle + side * (lane * (halfWidth_ + 0.3f));
    if (physics.Raycast(origin, ahead, metres + halfLength_, nullptr, false, v->body())) return false;
  }
  return true;
}

glm::vec2 Autopilot::Heading() const {
  const glm::vec2 f = Flat(vehicle_->transform()->forward());
  const float n = glm::length(f);
  return n > 1e-6f ? f / n : glm::vec2(0.0f, 1.0f);
}

void Autopilot::Gear(bool forward) {
  PlayManager* pm = PlayManager::instance.get();
  if (!pm) return;
  const bool inForward = pm->GFI && pm->GFI->activeSelf();
  if (forward && !inForward) pm->GoOn();
  if (!forward && inForward) pm->GoBack();
}
