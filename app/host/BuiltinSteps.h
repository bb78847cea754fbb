#pragma once
#include "app/host/StepTable.h"

// The steps every play script can use: start, waits, taps, keys, sliders, the store and the
// expectations on what the player sees.
StepTable BuiltinSteps();
