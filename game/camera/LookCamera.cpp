#include "game/camera/LookCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr int kRightButton = 1;
// Just short of straight up or down, where yaw would lose its meaning.
constexpr float kPitchLimit = 89.5f;
}  // namespace

void LookCamera::Start() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezeRotation;
}

void LookCamera::Update() {
  // Free look while the right button is held.
  if (Input::GetMouseButton(kRightButton)) {
    const float yaw = transform()->localEulerAngles().y + Input::GetAxis("Mouse X") * mouseSensitivityX;
    rotY = std::clamp(rotY + Input::GetAxis("Mouse Y") * mouseSensitivityY, -kPitchLimit, kPitchLimit);
    transform()->SetLocalEulerAngles({-rotY, yaw, 0.0f});
  }

  // The overview height.
  if (Input::GetKey(KeyCode::U)) transform()->SetLocalPosition({0.0f, 3500.0f, 0.0f});
}
