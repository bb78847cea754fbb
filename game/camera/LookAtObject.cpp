/*
 * Settles the target once at start, then turns toward it in LateUpdate.
 */
#include "game/camera/LookAtObject.h"

#include "platform/media/Camera.h"

void LookAtObject::Start() {
  // A target already set wins; without a main camera it stays empty and LateUpdate does nothing.
  if (Target) return;
  if (Camera* camera = Camera::main()) Target = camera->transform();
}

void LookAtObject::LateUpdate() {
  if (const Transform* target = Target.get()) transform()->LookAt(target->position());
}

void LookAtObject::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("Target", Target);
}
