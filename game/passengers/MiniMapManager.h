#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Carries the minimap camera on the vehicle: at start it finds the camera, and SetCameraChild
// makes it a child of the vehicle's body.
class MiniMapManager : public Behaviour {
public:
  Ref<GameObject> _mapCamera;
  Ref<GameObject> _mainTruck;

  void Start() override;
  void SetCameraChild();

  const MethodTable& Methods() const override;
};
