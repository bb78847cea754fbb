/*
 * Drives the vehicle's passenger door and wears down the goods condition. LateUpdate first moves
 * the door a step toward the marker DoorOn selects, then lets the boarding rule raise DoorOn, so
 * an automatic opening starts to show one frame later. Collisions lower PlayManager's goods slider
 * while a job is active.
 */
#include "game/passengers/ManagerOnTruck.h"

#include <cmath>

#include "game/core/PlayManager.h"
#include "game/passengers/SinglePlayer.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision.h"

namespace {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 gap = to - from;
  const float d = glm::length(gap);
  // The last step lands exactly on the target instead of overshooting. With a gap of 0.05 and
  // steps of 0.02 the gap shrinks to 0.03, then 0.01, and the third call returns the target
  // itself.
  if (d <= maxStep || d == 0.0f) return to;
  return from + gap / d * maxStep;
}

}  // namespace

// ---- hooks

void ManagerOnTruck::Awake() { instance = this; }

void ManagerOnTruck::LateUpdate() {
  MoveDoor();
  OpenForBoarding();
}

void ManagerOnTruck::OnCollisionEnter(const Collision& collision) {
  PlayManager* pm = PlayManager::instance.get();
  Slider* goods = pm ? pm->GoodsDamageSlider.get() : nullptr;
  // Each contact point is a knock of its own.
  for (int i = 0; i < collision.contactCount(); ++i) {
    // 1. Only a running job's goods suffer.
    if (!pm || !pm->MissionActive || !goods) return;
    // With the slider at 1, a collision of two contacts lowers it to 0 at the first and opens the
    // page at the second.
    if (goods->value() > 0.0f) {
      // 2.
      goods->SetValue(goods->value() - 1.0f);
    } else {
      // 3. Used up: the goods-lost page, again at every further knock.
      goods->SetValue(0.0f);
      pm->PanelSettings(19);
    }
  }
}

// ---- operations

void ManagerOnTruck::DoorActiveCall() { DoorOn = !DoorOn; }

// ---- steps

void ManagerOnTruck::MoveDoor() {
  GameObject* door = Door.get();
  GameObject* marker = (DoorOn ? DoorOpen : DoorClose).get();
  if (!door || !marker) return;
  Transform* t = door->transform();
  t->SetPosition(MoveTowards(t->position(), marker->transform()->position(), DoorSpeed * Time::deltaTime));
}

void ManagerOnTruck::OpenForBoarding() {
  if (!AutoDoor) return;
  PlayManager* pm = PlayManager::instance.get();
  if (!pm || !pm->MissionActive || pm->PassangerNum.empty()) return;
  // A passenger destroyed since its spawn reads as none, and the rule then waits.
  GameObject* first = pm->PassangerNum.front().get();
  GameObject* last = pm->PassangerNum.back().get();
  if (!first || !last) return;
  const SinglePlayer* figure = last->GetComponent<SinglePlayer>();
  if (!figure) return;
  // The last passenger stands for the whole group: boarding counts as unfinished until its clip is
  // 4 or 5, and SObjController sets 5 when a walker reaches its target. The rule can only open the
  // door, and while it holds, a close by DoorActiveCall is undone at the next LateUpdate.
  if (figure->ClipNum != 4 && figure->ClipNum != 5) DoorOn = true;
}

void ManagerOnTruck::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("InView", InView);
  v.Need("MirrorObject", MirrorObject);
  v.Need("PassangerView", PassangerView);
  v.Need("Driver", Driver);
  // A truck carries no passengers and has no door.
  v.Optional("Follow", Follow, "a truck carries no passengers");
  v.Optional("FollowDrop", FollowDrop, "a truck carries no passengers");
  v.Optional("FollowDrop1", FollowDrop1, "a truck carries no passengers");
  v.Optional("Door", Door, "a truck has no passenger door");
  v.Optional("DoorOpen", DoorOpen, "a truck has no passenger door");
  v.Optional("DoorClose", DoorClose, "a truck has no passenger door");
}

const MethodTable& ManagerOnTruck::Methods() const {
  static const MethodTable t = MethodTable().Add("DoorActiveCall", &ManagerOnTruck::DoorActiveCall);
  return t;
}
