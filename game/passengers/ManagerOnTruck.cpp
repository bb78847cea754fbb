#include "game/passengers/ManagerOnTruck.h"

void ManagerOnTruck::Awake() { instance = this; }
