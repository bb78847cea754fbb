#pragma once
#include "platform/engine/Component.h"

// Takes a finished job over from the drop point: the job-complete page, the job's route sign
// off, the countdown stopped. It lives on a lasting object of the driving scene, not on the drop
// point, which is gone in the frame of the finish.
class NewDropPoint : public Behaviour {
public:
  static inline Ref<NewDropPoint> instance;  // the last one created

  void Awake() override;

  void JobDoneTrigger();

  const MethodTable& Methods() const override;
};
