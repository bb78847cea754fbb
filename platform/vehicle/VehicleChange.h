#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Camera;
class VehicleController;

// The vehicle changer on the driving camera's object: each SelectClick toggles between the
// selection state and driving the vehicle at `activeObjectIdx`.
class VehicleChange : public Behaviour {
public:
  static inline Ref<VehicleChange> instance;  // set at creation

  std::vector<Ref<VehicleController>> vehicles;
  std::vector<Ref<GameObject>> objects;  // rebuilt from `vehicles` on every call
  int activeObjectIdx = 0;
  Ref<GameObject> activeObject;  // kept for the scene; SelectClick leaves it alone
  Ref<Camera> mainCamera;        // refreshed on every call
  bool selectScreen = true;
  glm::vec3 cameraOffset{0.0f};

  // The game's camera-manager half of taking control, handed in by the scene builder: enable
  // the manager on this object, aim it at the vehicle and start its chase view.
  std::function<void(Transform& vehicle)> activateCameraManager;

  void Awake() override;
  void SelectClick();

  const MethodTable& Methods() const override;
};
