#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Collider;

// A path node for passenger walkers: where to go next and which clip to play on the way. A seat
// area seats the figures that enter it (five seated end the boarding); a gathering area sends the
// walkers that enter it to their standing spots.
class TriggerNext : public Behaviour {
public:
  static inline Ref<TriggerNext> instance;  // the last one created

  Ref<GameObject> Next;  // none: the path ends here
  int ClipTrigg = 1;
  bool Sit = false;
  std::vector<Ref<GameObject>> SittingPosition;
  std::vector<Ref<GameObject>> Passanger;  // figures registered here, in arrival order
  bool StopDrop = false;
  bool VisibleOptimize = false;
  bool Wait = false;
  int count = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTransformChildrenChanged() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

private:
  // A full list starts over; then the figure joins it.
  void Register(GameObject& figure);
  void EndBoarding();
};
