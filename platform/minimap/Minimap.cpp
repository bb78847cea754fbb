/*
 * Runs a map camera that hangs above a target, and converts world positions to map offsets around
 * that same target. Awake makes the camera and the icon layer unless they were supplied, Start
 * places the plane, and LateUpdate moves the camera. The full-screen switch works apart from
 * these, on the panel's anchors.
 */
#include "platform/minimap/Minimap.h"

#include "platform/media/Camera.h"
#include "platform/ui/Widgets.h"

// ---- hooks

void Minimap::Awake() {
  instance = this;
  // The camera exists before any start, so a start that looks it up by tag finds it.
  if (!mapCamera) {
    GameObject* cam = GameObject::Create("MiniMapCamera");
    cam->tag = "miniMapCamera";
    // A quarter turn about x points the camera's +z straight down.
    cam->transform()->SetRotation(Transform::FromEuler(glm::vec3(90.0f, 0.0f, 0.0f)));
    mapCamera = cam->AddComponent<Camera>();
  }
  if (!iconLayer) {
    GameObject* layer = GameObject::Create("Icons", transform());
    layer->AddComponent<RectTransform>();
    iconLayer = layer->transform();
  }
}

void Minimap::Start() {
  // The map plane is placed once, where the game says at this moment.
  if (mapPlane) return;
  GameObject* plane = GameObject::Create("MapPlane");
  Transform* at = mapPlacement ? mapPlacement() : nullptr;
  // Without a placement, or when it gives null, the plane lies at the origin.
  plane->transform()->SetPosition(at ? at->position() : glm::vec3(0.0f));
  plane->transform()->SetLocalScale(glm::vec3(mapSize.x, 1.0f, mapSize.y));
  mapPlane = plane;
}

void Minimap::LateUpdate() {
  GameObject* t = target.get();
  Camera* cam = mapCamera.get();
  // With no target the camera stays where it last was.
  if (!t || !cam) return;
  const glm::vec3 p = t->transform()->position();
  cam->transform()->SetPosition(glm::vec3(p.x, followHeight(), p.z));
}

// ---- operations

void Minimap::SetFullScreen(bool value) {
  // Repeating the same value must do nothing: a second switch to full screen would save the
  // full-screen anchors as the small ones.
  if (value == fullScreen_) return;
  fullScreen_ = value;
  RectTransform* r = panel.get();
  if (!r) return;
  if (value) {
    smallMin_ = r->anchorMin;
    smallMax_ = r->anchorMax;
    r->anchorMin = glm::vec2(0.0f);
    r->anchorMax = glm::vec2(1.0f);
  } else {
    r->anchorMin = smallMin_;
    r->anchorMax = smallMax_;
  }
}

glm::vec2 Minimap::WorldToMap(const glm::vec3& world) const {
  const GameObject* t = target.get();
  const glm::vec3 origin = t ? t->transform()->position() : glm::vec3(0.0f);
  // Height is ignored. With the target at x 10, z 20 and 2 pixels per metre, a point at x 13, z 24
  // maps to (6, 8).
  return glm::vec2(world.x - origin.x, world.z - origin.z) * pixelsPerMetre;
}

float Minimap::followHeight() const {
  const float h = cameraHeight ? cameraHeight() : 0.0f;
  // A height of 0 counts as not given and falls back to the default.
  return h != 0.0f ? h : defaultHeight;
}

const MethodTable& Minimap::Methods() const {
  static const MethodTable t = MethodTable().Add("ToggleFullScreen", &Minimap::ToggleFullScreen);
  return t;
}
