/*
 * Turns a tap into an `onClick` call, provided CanTap allows it.
 */
#include "platform/ui/Button.h"

bool Button::Tap() {
  if (!CanTap()) return false;
  onClick.Invoke();
  return true;
}
