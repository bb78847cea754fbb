#include "game/jobs/TImerScript.h"

void TImerScript::Awake() { instance = this; }
