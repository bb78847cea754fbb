#include "game/camera/AnimatorIkCall.h"

#include "platform/engine/GameObject.h"

void AnimatorIkCall::Start() { animator = GetComponent<Animator>(); }
