/*
 * Hangs the minimap camera on the vehicle's body, both found by tag. Start has to run first, since
 * SetCameraChild does nothing without the camera.
 */
#include "game/passengers/MiniMapManager.h"

#include "platform/engine/Transform.h"

void MiniMapManager::Start() { _mapCamera = GameObject::FindWithTag("miniMapCamera"); }

void MiniMapManager::SetCameraChild() {
  // Looked up at each call, so a changed vehicle is picked up.
  _mainTruck = GameObject::FindWithTag("mainTruck");
  GameObject* camera = _mapCamera.get();
  GameObject* body = _mainTruck.get();
  if (camera && body) camera->transform()->SetParent(body->transform(), true);
}

const MethodTable& MiniMapManager::Methods() const {
  static const MethodTable t = MethodTable().Add("SetCameraChild", &MiniMapManager::SetCameraChild);
  return t;
}
