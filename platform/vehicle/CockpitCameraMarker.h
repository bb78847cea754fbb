#pragma once
#include "platform/engine/Component.h"

// Marks the cockpit camera's pose inside a vehicle: the camera takes this object's local pose.
class CockpitCameraMarker : public Behaviour {};
