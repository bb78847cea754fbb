#pragma once
#include "app/host/StepTable.h"

// The device's network and the ad networks' stand-ins, steered by a script, and what was asked
// of them: network, ads, expect ad-loads, expect ad-shows, expect banners.
void AddAdSteps(StepTable& table);
