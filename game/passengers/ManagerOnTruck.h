#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

// The fittings on each player vehicle that other parts reach through the vehicle. The camera
// anchors, mirror and driver models are here; the door, passenger follow targets and the goods
// condition join them with the passenger work.
class ManagerOnTruck : public Behaviour, public SceneRefs {
public:
  static inline Ref<ManagerOnTruck> instance;  // the last one created

  Ref<Transform> InView;          // cab camera anchor
  Ref<GameObject> MirrorObject;   // shown in the cab view
  Ref<GameObject> PassangerView;  // passenger camera anchor
  bool PassangerViewShow = false;
  Ref<GameObject> Driver;  // hidden in the cab view

  void Awake() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
