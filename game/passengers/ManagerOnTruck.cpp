#include "game/passengers/ManagerOnTruck.h"

void ManagerOnTruck::Awake() { instance = this; }

void ManagerOnTruck::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("InView", InView);
  v.Need("MirrorObject", MirrorObject);
  v.Need("PassangerView", PassangerView);
  v.Need("Driver", Driver);
}
