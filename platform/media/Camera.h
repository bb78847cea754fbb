#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/media/Bounds.h"
#include "platform/ui/Widgets.h"

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective camera looking down its object's +z. The projection is the usual right-handed
// clip-space matrix (depth -1..1); glm indexes it [column][row], so row 0, column 2 is m[2][0].
class Camera : public Behaviour {
public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Higher draws later; among main-camera candidates the order of creation decides.
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};

  // The enabled camera on an active object tagged "MainCamera", first created first; or null.
  static Camera* main();

  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float a);
  void ResetAspect() { aspect_.reset(); }

  // Built from field of view, aspect and clip planes until a matrix is set; a set matrix stays
  // until ResetProjectionMatrix, whatever the field of view does meanwhile.
  glm::mat4 projectionMatrix() const;
  void SetProjectionMatrix(const glm::mat4& m);
  void ResetProjectionMatrix() { projection_.reset(); }
  bool hasCustomProjection() const { return projection_.has_value(); }

  // World to camera space (camera space looks down -z, as the projection expects).
  glm::mat4 worldToCameraMatrix() const;
  // Whether any part of `worldBounds` lies inside the view frustum.
  bool Sees(const Bounds& worldBounds) const;

private:
  std::optional<float> aspect_;
  std::optional<glm::mat4> projection_;
};
