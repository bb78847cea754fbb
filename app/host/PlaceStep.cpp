/*
 * Supplies the step that moves the object tagged "Player" to a named object. A vehicle controller
 * does its own placing; without one, the transform is set directly and the body's motion is
 * cleared.
 */
#include "app/host/PlaceStep.h"

#include "app/host/PlayRunner.h"
#include "app/host/ScriptText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

StepResult Place(PlayRunner& runner, const ScriptStep& step) {
  GameObject& target = runner.Resolve(step, 0);
  GameObject* vehicle = GameObject::FindWithTag("Player");
  if (!vehicle) return StepResult::Fail("there is no active object tagged \"Player\" to place");

  // Both values are copied before anything moves, so the result is the same even if the target is
  // the vehicle itself or one of its children.
  const glm::vec3 position = target.transform()->position();
  const glm::quat rotation = target.transform()->rotation();
  if (auto* controller = vehicle->GetComponent<VehicleController>()) {
    controller->Place(position, rotation);
    return StepResult::Pass();
  }
  // Anything else tagged "Player" is put there the plain way, its body at rest.
  vehicle->transform()->SetPositionAndRotation(position, rotation);
  // A body is optional here; one that exists would otherwise keep the speed and spin it had before
  // the move.
  if (auto* body = vehicle->GetComponent<Rigidbody>()) {
    body->velocity = glm::vec3(0.0f);
    body->angularVelocity = glm::vec3(0.0f);
  }
  return StepResult::Pass();
}

}  // namespace

StepDefinition PlaceStep() {
  return StepDefinition{"place", {{ArgKind::Word, "NAME"}}, StepDefinition::Role::Action, false,
                        "put the player's vehicle at rest at that object's position and rotation", Place};
}
