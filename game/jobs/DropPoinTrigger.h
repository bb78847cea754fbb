#pragma once
#include "platform/engine/Component.h"
#include "platform/minimap/MinimapItem.h"

class Collider;

// The drop zone a job's drop point carries: the vehicle standing still inside it, with all its
// wheels in, finishes the job once. In bus mode the passengers walk out first; in truck mode the
// trailer must still be attached.
class DropPoinTrigger : public Behaviour {
public:
  Ref<MinimapItem> instance;  // the drop point's minimap icon
  bool StopBus = false;       // more than 3 wheels are inside
  int WheelCount = 0;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void DropPassangerCall();

  const MethodTable& Methods() const override;

private:
  bool StopTest(const Collider& other) const;
  void Finish();

  // Set by the first finish: a second body staying in the same step finds the job done.
  bool finished_ = false;
};
