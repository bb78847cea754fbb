#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/GameObject.h"

class VehicleController;

// Drives the player's vehicle to a target and brings it to rest there with the HUD's own
// controls: the one pedal, the gear buttons and the steering. It heads for the target, turns
// aside where rays ahead meet a solid collider, and slows so that it stops on the target.
class Autopilot {
public:
  enum class State { Driving, Arrived, Lost };

  // Stopped with its middle this close to the target's, the vehicle has arrived.
  static constexpr float kArrivalMetres = 2.5f;
  static constexpr float kCruiseKmh = 60.0f;

  Autopilot(VehicleController& vehicle, GameObject& target);

  // Sets this frame's inputs from where the vehicle is now: Arrived once it rests on the target,
  // Lost when the vehicle is gone; a target removed on the way stays the goal where it stood.
  State Drive();
  // Pedal and steering released, forward gear in.
  void Release();

  // Horizontal metres from the vehicle's middle to the target's.
  float distance() const;
  // What keeps the vehicle from moving under the HUD's controls, or empty.
  std::string Hindrance() const;
  // Seconds the drive may take from where it started: a slow careful drive and the stop.
  float boundSeconds() const { return bound_; }

private:
  glm::vec3 Goal() const;
  // Whether the vehicle's width can pass `metres` along the ground direction `dir`.
  bool Free(const glm::vec2& dir, float metres) const;
  glm::vec2 Heading() const;
  void Gear(bool forward);

  Ref<VehicleController> vehicle_;
  Ref<GameObject> target_;
  float halfWidth_ = 1.3f;
  float halfLength_ = 5.0f;
  float bound_ = 0.0f;
  mutable glm::vec3 lastGoal_{0.0f};
};
