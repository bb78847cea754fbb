/*
 * Writes ClipNum to the animator's AnimeNum in each LateUpdate, changed or not.
 */
#include "game/passengers/SinglePlayer.h"

#include "platform/engine/GameObject.h"

void SinglePlayer::Start() {
  if (!animator) animator = GetComponent<Animator>();
}

void SinglePlayer::LateUpdate() {
  if (Animator* a = animator.get()) a->SetInteger("AnimeNum", ClipNum);
}
