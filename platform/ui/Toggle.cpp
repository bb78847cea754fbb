/*
 * Changes a toggle's state and notifies its listener only on a real change.
 */
#include "platform/ui/Toggle.h"

void Toggle::SetIsOn(bool v) {
  if (v == isOn) return;
  // Stored first, so the callback already reads the new state.
  isOn = v;
  if (onValueChanged) onValueChanged(v);
}
