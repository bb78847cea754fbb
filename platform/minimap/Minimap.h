#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

class Camera;
class RectTransform;

// The minimap: a camera looking down on the target from above, a map plane under it and a
// layer of icons for the marked objects (MinimapItem). What the game reads comes from providers
// the scene builder hands in, so this package knows nothing of the game.
class Minimap : public Behaviour {
public:
  static inline Ref<Minimap> instance;  // the last one created

  // The object the map centres on.
  Ref<GameObject> target;
  void SetTarget(GameObject* object) { target = object; }

  // Full screen spreads `panel` over the whole screen; back to small restores its anchors.
  bool isFullScreen() const { return fullScreen_; }
  void SetFullScreen(bool value);
  void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
  Ref<RectTransform> panel;

  // Where the map plane goes when the minimap creates it (`MapTransform`).
  std::function<Transform*()> mapPlacement;
  glm::vec2 mapSize{4000.0f, 4000.0f};  // metres the plane covers
  // The camera's height above the world while it follows the target (`MapHight_T`); when it
  // gives 0 (or is not handed in), `defaultHeight` is used.
  std::function<float()> cameraHeight;
  float defaultHeight = 150.0f;
  float pixelsPerMetre = 0.5f;  // icon offsets on the map layer

  // Made at creation unless the scene sets them.
  Ref<Camera> mapCamera;  // its object tagged "miniMapCamera"
  Ref<Transform> iconLayer;
  Ref<GameObject> mapPlane;  // made at start

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // A world position as an offset from the target on the icon layer.
  glm::vec2 WorldToMap(const glm::vec3& world) const;
  float followHeight() const;

  const MethodTable& Methods() const override;

private:
  bool fullScreen_ = false;
  glm::vec2 smallMin_{0.5f}, smallMax_{0.5f};
};
