/*
 * Polls the tween each frame; one still playing, running forwards or stopped partway leaves the
 * object active.
 */
#include "scenes/HideWhenPlayedBack.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

void HideWhenPlayedBack::LateUpdate() {
  const Tween* tween = GetComponent<Tween>();
  if (!tween || tween->direction() != TweenDirection::Backwards || tween->isPlaying()) return;
  if (tween->progress() <= 0.0f) gameObject()->SetActive(false);
}
