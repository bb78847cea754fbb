#pragma once
#include "platform/engine/Component.h"

// A marker the scenes put on objects; it has no fields and no behaviour.
class HideOBJ : public Behaviour {};
