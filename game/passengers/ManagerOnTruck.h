#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

// The fittings on each player vehicle that other parts reach through the vehicle: the camera
// anchors, mirror and driver models, the passenger door with its automatic opening, the follow
// targets passengers walk to when boarding and leaving, and the goods condition that every
// collision contact of a job lowers.
class ManagerOnTruck : public Behaviour, public SceneRefs {
public:
  static inline Ref<ManagerOnTruck> instance;  // the last one created

  Ref<Transform> InView;          // cab camera anchor
  Ref<GameObject> MirrorObject;   // shown in the cab view
  Ref<GameObject> PassangerView;  // passenger camera anchor
  bool PassangerViewShow = false;
  Ref<GameObject> Driver;  // hidden in the cab view
  Ref<GameObject> Follow;       // boarding follow target, on while passengers board
  Ref<GameObject> FollowDrop;   // first leaving follow target
  Ref<GameObject> FollowDrop1;  // second leaving follow target
  Ref<GameObject> Door;
  Ref<GameObject> DoorOpen;   // where the open door stands
  Ref<GameObject> DoorClose;  // where the closed door stands
  float DoorSpeed = 1.0f;     // world units per second
  bool DoorOn = false;        // the door should be open
  bool AutoDoor = false;      // open it by itself during a job while boarding is not finished

  void Awake() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void DoorActiveCall();

  const MethodTable& Methods() const override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;

private:
  void MoveDoor();
  void OpenForBoarding();
};
