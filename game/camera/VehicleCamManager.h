#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"

class ChaseCamera;
class CockpitCameraMarker;
class OrbitCamera;
class WheelCameraMount;

// The driving scene's camera manager, on the driving camera's object beside the chase camera,
// the orbit camera and the vehicle changer: the start-up sequence that hands the vehicle over,
// the view cycle (key C and the camera buttons) and the passenger view.
class VehicleCamManager : public Behaviour, public SceneRefs {
public:
  Ref<ChaseCamera> carCamera;
  Ref<OrbitCamera> orbitScript;
  Ref<CockpitCameraMarker> cockpitCamera;
  Ref<WheelCameraMount> wheelCamera;
  bool useOrbitCamera = false;
  bool useFixedCamera = false;
  Ref<GameObject> ThisObject;
  float dist = 25.0f;
  float height = 5.0f;
  int cameraChangeCount = 0;
  Ref<Transform> target;
  bool selectScreen = false;
  bool PreviewOn = true;

  void Start() override;
  void LateUpdate() override;

  void ChangeCamera();
  void PassangerCamera();
  Sequence ONStartCheckPlayerEninge();

  // The city preview flyover: the current city's viewpoints one after another under fades, then
  // the vehicle handed over as after the start-up.
  void StartShow();
  Sequence GetDiffView();
  void OnFinished_1();
  void OnFinished_2();

  const MethodTable& Methods() const override;

private:
  // The view of the current number; false when the cycle has to move on to the next number.
  bool ShowView();
  void RideOnTarget();
  // The vehicle's own chase distance and height, where it has them, copied to the chase camera.
  void TakeCameraSetting();
  // The camera at a viewpoint's pose, when there is one.
  void PlaceAtView(const Ref<Transform>& view);
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
