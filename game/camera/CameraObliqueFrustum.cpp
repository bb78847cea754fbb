/*
 * Both hooks pass the field values to SetObliqueness, which reads the main camera's matrix,
 * replaces two entries and writes it back.
 */
#include "game/camera/CameraObliqueFrustum.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"

void CameraObliqueFrustum::Start() { SetObliqueness(horizOblValue, vertOblValue); }

void CameraObliqueFrustum::LateUpdate() {
  if (LateUpCall) SetObliqueness(horizOblValue, vertOblValue);
}

void CameraObliqueFrustum::SetObliqueness(float horizObl, float vertObl) {
  if (DebugCheck) Log::Info("horizObl = " + Format::Float(horizObl) + " vertObl = " + Format::Float(vertObl));

  Camera* camera = Camera::main();
  if (!camera) return;
  glm::mat4 projection = camera->projectionMatrix();
  // glm indexes [column][row].
  projection[2][0] = horizObl;
  // In a perspective projection column 2 multiplies view-space z, so after the divide by depth
  // these entries shift the whole image evenly.
  projection[2][1] = vertObl;
  camera->SetProjectionMatrix(projection);
}
