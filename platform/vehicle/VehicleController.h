#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Rigidbody;

// The vehicle physics controller stand-in: a bicycle model that drives its rigid body on the
// ground plane. What the game reads and sets comes first, in the order of the game's list of
// requirements; the tuning of the model follows.
// Each frame (Update) it turns the HUD's inputs into gas, brake and steering inputs and sets the
// headlights; each physics step (FixedUpdate) it drives the body from those inputs. Solid
// colliders stop the body; their contacts reach every behaviour on the vehicle's root.
class VehicleController : public Behaviour {
public:
  // Speed along the vehicle's heading, negative when rolling backwards.
  float speed() const;
  // Sets the body moving at `kmh` along its heading (the physics carries on from there).
  void SetSpeed(float kmh);
  // A test's handle: reports `kmh` and keeps the body creeping at it until ReleaseSpeed.
  void ForceSpeed(float kmh);
  void ReleaseSpeed() { forcedSpeed_.reset(); }
  // Puts the vehicle at rest at a world pose (the host's "place").
  void Place(const glm::vec3& position, const glm::quat& rotation);

  bool engineRunning = false;
  bool canControl = true;  // without it the vehicle brakes to rest and stays there
  bool runEngineAtStart = true;
  void KillOrStartEngine();
  void StartEngine();
  void KillEngine();

  bool useSteeringWheel = false;
  bool useTiltSteering = false;

  bool headLightsOn = false;
  std::vector<Ref<GameObject>> headLights;

  // The HUD's one pedal, 0..1; throws outside that range.
  float pedal() const { return pedal_; }
  void SetPedal(float value);
  // The forward and reverse gear indicators (`GFI`, `GBI`), handed in by the scene builder.
  // Each frame: forward active -> gas := pedal, brake := 0; else reverse active -> brake :=
  // pedal and gas keeps its value (but drives nothing while in reverse, so a pedal held through
  // the gear change does not push the vehicle forward once released). Without providers the
  // pedal drives forward.
  std::function<GameObject*()> forwardGearIndicator;
  std::function<GameObject*()> reverseGearIndicator;
  float gasInput = 0.0f;
  float brakeInput = 0.0f;  // at a standstill with the engine running, braking backs up

  // While pressed: headlight objects on, unless the headlights were switched on by the button
  // (`isLightClickOpt`, handed in), then they are left as they are; released: they follow
  // `headLightsOn`.
  bool lightPassPressed = false;
  std::function<bool()> lightClickOption;

  // Steering sources, each -1 (left) .. 1 (right); the arrows 0..1. The wheel switch wins over
  // tilt; with neither on, steering input := right arrow - left arrow.
  float steeringWheelInput = 0.0f;
  float tiltInput = 0.0f;
  float leftArrow = 0.0f;
  float rightArrow = 0.0f;
  float steerInput = 0.0f;
  // The host's and HUD's one steering value, -1..1, fed to every source; throws outside it.
  void SetSteer(float value);

  // Tuning of the model.
  float maxSpeedKmh = 160.0f;
  float acceleration = 4.5f;       // m/s^2 from rest on full gas
  float brakeDeceleration = 9.0f;  // m/s^2 on full brake
  float reverseMaxKmh = 30.0f;
  float reverseAcceleration = 2.5f;
  float coastDeceleration = 0.4f;  // rolling without gas or brake
  float wheelBase = 5.5f;          // metres between the axles
  float maxSteerAngle = 35.0f;     // degrees at low speed; less at speed

  // Collision contact points the vehicle's root has been told of.
  int collisionContacts = 0;
  Rigidbody* body() const { return body_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

private:
  void ApplyPedal();
  void ApplySteering();
  void ApplyHeadLights();
  float Drive(float v, float dt) const;

  Ref<Rigidbody> body_;
  float pedal_ = 0.0f;
  std::optional<float> forcedSpeed_;
  bool inReverse_ = false;  // the pedal rule last took the reverse branch
};
