#include "game/camera/AnimatorIkCall.h"

#include "platform/engine/GameObject.h"

void AnimatorIkCall::Start() { animator = GetComponent<Animator>(); }

void AnimatorIkCall::VisitSceneRefs(SceneRefVisitor& v) const {
  // The foot fields are scene values that no code reads.
  v.Need("animator", animator);
}
