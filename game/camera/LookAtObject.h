#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// Keeps its object turned toward `Target`, the main camera unless the scene names another.
class LookAtObject : public Behaviour, public SceneRefs {
public:
  Ref<Transform> Target;

  void Start() override;
  void LateUpdate() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
