#pragma once
#include "platform/engine/Component.h"

// Switches its object off once the tween on it has been played back to its start, so a page that
// is played away also leaves the screen; that includes a page closed before it had moved at all,
// which reaches no rewind event.
class HideWhenPlayedBack : public Behaviour {
public:
  void LateUpdate() override;
};
