/*
 * Walks a passenger figure along a chain of targets and picks its clip on the way. StartPassage
 * takes the vehicle's follow object as the first target, LateUpdate turns and steps toward it, and
 * OnTriggerEnter swaps in the next node or parents the figure to what it entered. FollowOn and
 * target are the shared state: LateUpdate takes a step only with both set.
 */
#include "game/passengers/SObjController.h"

#include "game/core/PlayManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SinglePlayer.h"
#include "game/passengers/TriggerNext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace {

ManagerOnTruck* Fittings() { return pmsteps::OnDriven<ManagerOnTruck>(); }

TriggerNext* NodeOf(const Transform* t) { return t ? t->gameObject()->GetComponent<TriggerNext>() : nullptr; }

}  // namespace

// ---- hooks

void SObjController::Start() { SetClip(2); }

void SObjController::LateUpdate() {
  // 1. Debug keys: O stops or starts the walk, P heads for the vehicle again.
  if (Input::GetKeyDown(KeyCode::O)) FollowOn = !FollowOn;
  if (Input::GetKeyDown(KeyCode::P)) {
    Transform* follow = FollowTarget();
    PlayManager* pm = PlayManager::instance.get();
    GameObject* vehicle = pm ? pm->playerIns.get() : nullptr;
    target = follow ? follow : vehicle ? vehicle->transform() : nullptr;
  }

  // 2. One step toward the target.
  if (FollowOn && target) {
    Transform* goal = target.get();
    const glm::vec3 at = goal->position();
    // At distance zero there is no direction to look in, so the turn is skipped.
    if (glm::distance(transform()->position(), at) > 0.0f) transform()->LookAt(at);
    FollowPath();
    dis = glm::distance(transform()->position(), at);
    // Exact equality can be met because FollowPath lands on the goal itself once a step covers the
    // gap.
    if (dis == 0.0f) {
      SetClip(5);
      transform()->SetPositionAndRotation(at, goal->rotation());
      // At a path node the walk stays on, waiting for a trigger to supply the next target; at any
      // other goal the figure stops and is removed 5 seconds later.
      if (!NodeOf(goal)) {
        FollowOn = false;
        Destroy(gameObject(), 5.0f);
      }
    }
    // A node's clip replaces the arrival clip 5 set above, so this has to come after it.
    if (TriggerNext* node = NodeOf(goal)) SetClip(node->ClipTrigg);
  }

  // 3. A figure outlives its job by 20 s at most.
  PlayManager* pm = PlayManager::instance.get();
  // The flag keeps the removal from being requested again in later frames.
  if (!leaving_ && pm && !pm->MissionActive) {
    leaving_ = true;
    Destroy(gameObject(), 20.0f);
  }
}

void SObjController::OnTriggerEnter(Collider& other) {
  GameObject* entered = other.gameObject();

  // 1.
  if (debugOn) Log::Info("Sobj msg " + entered->name);

  // 2. Only the follow object and path nodes lead anywhere.
  TriggerNext* node = entered->GetComponent<TriggerNext>();
  if (entered->name != "Follow" && !node) return;

  // 3.
  if (TriggerNext* heading = NodeOf(target.get())) SetClip(heading->ClipTrigg);

  // 4. On to the next node, or ride along where the path ends.
  if (node && node->Next) {
    // The clip above came from the old target, so target may change only now.
    target = node->Next->transform();
  } else {
    transform()->SetParent(entered->transform(), true);
    // Otherwise LateUpdate would go on stepping the figure toward its old target.
    FollowOn = false;
  }
}

// ---- operations

void SObjController::StartPassage() {
  // FollowOnDrop selects the follow object, so callers set it first, as BoardPassengers does. If
  // none is found, target is null and the figure stands still.
  target = FollowTarget();
  FollowOn = true;
}

void SObjController::FollowPath() {
  Transform* goal = target.get();
  if (!goal) return;
  const glm::vec3 from = transform()->position();
  const glm::vec3 gap = goal->position() - from;
  const float d = glm::length(gap);
  const float step = speed * Time::deltaTime;
  transform()->SetPosition(d <= step || d == 0.0f ? goal->position() : from + gap / d * step);
}

// ---- steps

Transform* SObjController::FollowTarget() const {
  ManagerOnTruck* fittings = Fittings();
  if (!fittings) return nullptr;
  GameObject* follow = (FollowOnDrop ? fittings->FollowDrop : fittings->Follow).get();
  return follow ? follow->transform() : nullptr;
}

void SObjController::SetClip(int clip) {
  if (SinglePlayer* figure = GetComponent<SinglePlayer>()) figure->ClipNum = clip;
}

const MethodTable& SObjController::Methods() const {
  static const MethodTable t =
      MethodTable().Add("StartPassage", &SObjController::StartPassage).Add("FollowPath", &SObjController::FollowPath);
  return t;
}
