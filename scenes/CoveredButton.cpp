/*
 * Rechecks the listed pages every frame, so the button works again once none of them is active.
 */
#include "scenes/CoveredButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

void CoveredButton::LateUpdate() {
  Button* button = GetComponent<Button>();
  if (!button) return;
  bool covered = false;
  for (const auto& page : pages)
    if (GameObject* p = page.get(); p && p->activeInHierarchy()) covered = true;
  button->interactable = !covered;
}
