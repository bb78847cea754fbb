#pragma once
#include "app/host/StepTable.h"

// The steps of the achievement service: the device's account, whether the service takes
// reports, and how many reports went to an achievement.
void AddSocialSteps(StepTable& table);
