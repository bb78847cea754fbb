#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/media/Animator.h"

// Holds the animator of its object for foot placement; the foot fields are scene values only.
class AnimatorIkCall : public Behaviour, public SceneRefs {
public:
  float leftFootPositionWeight = 0.0f;
  float leftFootRotationWeight = 0.0f;
  Ref<Transform> leftFootObj;
  Ref<Animator> animator;

  void Start() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
