#pragma once
#include "app/host/StepTable.h"

// The steps of the driving scene: the HUD's pedal and steering, the autopilot drive to a named
// object, and expectations on the player vehicle.
void AddDrivingSteps(StepTable& table);
