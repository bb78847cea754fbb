#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class Collider;

// A passenger walker: moves its figure straight toward `target` after every frame and follows
// the path nodes it walks into, to the seats when boarding and out to the standing spots at the
// drop. Without a running job the figure is gone 20 s later.
class SObjController : public Behaviour {
public:
  Ref<Transform> target;
  float speed = 20.0f;  // world units per second
  bool FollowOn = false;
  bool FollowOnDrop = false;
  bool debugOn = false;
  float dis = 0.0f;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void StartPassage();
  void FollowPath();

  const MethodTable& Methods() const override;

private:
  // The vehicle's follow object for the current direction, or null.
  Transform* FollowTarget() const;
  void SetClip(int clip);

  bool leaving_ = false;  // the 20 s removal is scheduled
};
