/*
 * Drives the vehicle in two stages: Update turns pedal, gear and steering sources into gas, brake
 * and steering inputs, and FixedUpdate turns those into a velocity and a yaw rate for the rigid
 * body. Drive works on a signed speed in m/s along the flattened heading, while the public speeds
 * are in km/h. A forced speed replaces Drive's result and is also what speed() reports, until it
 * is released or the vehicle is placed.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kKmh = 3.6f;
constexpr float kRolling = 0.1f;  // m/s: slower than this counts as standing for the brake

// Moves v by at most step and stops at the target without overshooting: from 0.3 toward 0 with a
// step of 0.5 gives 0.
float Toward(float v, float target, float step) {
  return v > target ? std::max(target, v - step) : std::min(target, v + step);
}

bool Active(const std::function<GameObject*()>& indicator) {
  GameObject* g = indicator ? indicator() : nullptr;
  return g && g->activeInHierarchy();
}

void CheckRange(const char* what, float value, float lo, float hi) {
  // The negated test also rejects NaN, which would pass a plain "below lo or above hi" check.
  if (!(value >= lo && value <= hi))
    throw std::invalid_argument(std::string(what) + " value " + std::to_string(value) + " is outside " +
                                std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace

// ---- hooks

void VehicleController::Awake() {
  // VehicleBuilder adds the body before this component, so it is found here; a vehicle assembled
  // without one gets it now.
  body_ = GetComponent<Rigidbody>();
  if (!body_) body_ = gameObject()->AddComponent<Rigidbody>();
}

void VehicleController::Start() {
  if (runEngineAtStart) StartEngine();
}

void VehicleController::Update() {
  ApplyPedal();
  ApplySteering();
  ApplyHeadLights();
}

void VehicleController::FixedUpdate() {
  Rigidbody* rb = body_.get();
  if (!rb || rb->isKinematic()) return;
  glm::vec3 fwd = transform()->forward();
  fwd.y = 0.0f;
  if (glm::length(fwd) < 1e-6f) return;
  fwd = glm::normalize(fwd);

  const float dt = Time::deltaTime;
  float v = forcedSpeed_ ? *forcedSpeed_ / kKmh : Drive(glm::dot(rb->velocity, fwd), dt);
  // The handbrake freezes the position: no driving, though the body may still be turned.
  const int frozen = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ;
  // Comes after the forced speed so that the freeze wins over it; both bits must be set.
  if ((rb->constraints & frozen) == frozen) v = 0.0f;

  const float steer = canControl ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
  // Steering weakens with speed: at half the top speed 35 degrees becomes 24.5, at top speed 14.
  const float grip = 1.0f - 0.6f * std::min(1.0f, std::abs(v) * kKmh / maxSpeedKmh);
  const float angle = glm::radians(maxSteerAngle) * steer * grip;
  rb->velocity = fwd * v;
  // The yaw rate carries the sign of v, so the same steering turns the heading the other way in
  // reverse, and a standing vehicle does not turn.
  rb->angularVelocity = glm::vec3(0.0f, v / wheelBase * std::tan(angle), 0.0f);
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
  collisionContacts += collision.contactCount();
}

// ---- operations

float VehicleController::speed() const {
  if (forcedSpeed_) return *forcedSpeed_;
  const Rigidbody* rb = body_.get();
  return rb ? glm::dot(rb->velocity, transform()->forward()) * kKmh : 0.0f;
}

void VehicleController::SetSpeed(float kmh) {
  if (!std::isfinite(kmh)) throw std::invalid_argument("vehicle speed " + std::to_string(kmh) + " is not finite");
  if (Rigidbody* rb = body_.get(); rb && !rb->isKinematic()) rb->velocity = transform()->forward() * (kmh / kKmh);
}

void VehicleController::ForceSpeed(float kmh) {
  if (!std::isfinite(kmh)) throw std::invalid_argument("vehicle speed " + std::to_string(kmh) + " is not finite");
  forcedSpeed_ = kmh;
}

void VehicleController::Place(const glm::vec3& position, const glm::quat& rotation) {
  // Left set, the forced speed would move the vehicle off again at the next physics step.
  forcedSpeed_.reset();
  transform()->SetPositionAndRotation(position, rotation);
  if (Rigidbody* rb = body_.get()) {
    rb->velocity = glm::vec3(0.0f);
    rb->angularVelocity = glm::vec3(0.0f);
  }
}

void VehicleController::KillOrStartEngine() {
  if (engineRunning)
    KillEngine();
  else
    StartEngine();
}

void VehicleController::StartEngine() { engineRunning = true; }
void VehicleController::KillEngine() { engineRunning = false; }

void VehicleController::SetPedal(float value) {
  CheckRange("pedal", value, 0.0f, 1.0f);
  pedal_ = value;
}

void VehicleController::SetSteer(float value) {
  CheckRange("steer", value, -1.0f, 1.0f);
  // Every source gets the value, so ApplySteering's choice doesn't matter: -0.4 sets the left
  // arrow to 0.4 and the right to 0, whose difference is again -0.4.
  steeringWheelInput = value;
  tiltInput = value;
  rightArrow = std::max(value, 0.0f);
  leftArrow = std::max(-value, 0.0f);
}

// ---- per-frame rules

void VehicleController::ApplyPedal() {
  // When a provider exists but neither gear is active, no branch runs and gas, brake and the
  // reverse flag keep their last values.
  if (!forwardGearIndicator && !reverseGearIndicator) {
    gasInput = pedal_;
    brakeInput = 0.0f;
    inReverse_ = false;
  } else if (Active(forwardGearIndicator)) {
    gasInput = pedal_;
    brakeInput = 0.0f;
    inReverse_ = false;
  } else if (Active(reverseGearIndicator)) {
    brakeInput = pedal_;
    inReverse_ = true;
  }
}

void VehicleController::ApplySteering() {
  if (useSteeringWheel)
    steerInput = steeringWheelInput;
  else if (useTiltSteering)
    steerInput = tiltInput;
  else
    steerInput = rightArrow - leftArrow;
}

void VehicleController::ApplyHeadLights() {
  if (lightPassPressed && lightClickOption && lightClickOption()) return;
  const bool on = lightPassPressed || headLightsOn;
  for (const auto& light : headLights)
    if (GameObject* g = light.get()) g->SetActive(on);
}

// ---- the model

float VehicleController::Drive(float v, float dt) const {
  if (!canControl) return Toward(v, 0.0f, brakeDeceleration * dt);
  const float gas = engineRunning && !inReverse_ ? std::clamp(gasInput, 0.0f, 1.0f) : 0.0f;
  const float brake = std::clamp(brakeInput, 0.0f, 1.0f);
  if (brake > 0.0f) {
    // Stopping at 0 keeps one long step from turning braking into reversing; backing up starts
    // only in a later step.
    if (v > kRolling) return std::max(0.0f, v - brake * brakeDeceleration * dt);
    if (engineRunning) return std::max(-reverseMaxKmh / kKmh, v - brake * reverseAcceleration * dt);
    return Toward(v, 0.0f, brake * brakeDeceleration * dt);
  }
  if (gas > 0.0f) {
    if (v < 0.0f) return std::min(0.0f, v + gas * brakeDeceleration * dt);  // stop rolling back first
    const float top = maxSpeedKmh / kKmh;
    // Thrust fades linearly toward the top speed: with 4.5 m/s^2 and a top of 160 km/h, full gas
    // at 80 km/h gives 2.25.
    return std::min(top, v + gas * acceleration * std::max(0.0f, 1.0f - v / top) * dt);
  }
  return Toward(v, 0.0f, coastDeceleration * dt);
}
