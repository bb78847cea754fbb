#pragma once
#include "platform/engine/Component.h"

// Marks the wheel camera's pose inside a vehicle: the camera takes this object's local pose.
class WheelCameraMount : public Behaviour {};
