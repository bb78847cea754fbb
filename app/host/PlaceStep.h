#pragma once
#include "app/host/StepDefinition.h"

// `place NAME`: the player's vehicle (the active object tagged "Player") stands at rest at the
// named object's position and rotation; no frame runs.
StepDefinition PlaceStep();
