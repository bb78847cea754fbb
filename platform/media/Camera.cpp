/*
 * Supplies a camera's matrices and tests boxes against its view. An aspect or projection that was
 * set wins over the computed one, and Sees combines the projection and view matrices, so a custom
 * projection changes what counts as in view.
 */
#include "platform/media/Camera.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  // A screen without height gives 1, which avoids a division by zero.
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

void Camera::SetAspect(float a) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(a > 0.0f) || !std::isfinite(a))
    throw std::invalid_argument("camera " + name + ": aspect " + std::to_string(a) + " is not above 0");
  aspect_ = a;
}

glm::mat4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const glm::mat4& m) { projection_ = m; }

glm::mat4 Camera::worldToCameraMatrix() const {
  // Flip z: the object looks down +z, camera space down -z.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * transform()->worldToLocalMatrix();
}

bool Camera::Sees(const Bounds& b) const {
  const glm::mat4 m = projectionMatrix() * worldToCameraMatrix();
  // The box is outside when all eight corners are beyond one clip plane.
  std::array<glm::vec4, 8> corners;
  const glm::vec3 lo = b.min(), hi = b.max();
  // The bits of i pick the corner: 5 is binary 101, so it takes hi.x, lo.y and hi.z.
  for (int i = 0; i < 8; ++i)
    corners[i] = m * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      bool allOut = true;
      // A point is within a pair of planes when -w <= c <= w. With x = 5 and w = 3, the corner is
      // beyond the plane for sign 1; one corner that isn't settles that plane.
      for (const glm::vec4& c : corners)
        if (sign * c[axis] <= c.w) {
          allOut = false;
          break;
        }
      if (allOut) return false;
    }
  return true;
}
