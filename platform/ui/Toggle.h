/*
 * Holds an on/off state; SetIsOn notifies `onValueChanged`, while writing `isOn` directly does
 * not.
 */
#pragma once
#include <functional>

#include "platform/engine/Component.h"

// A check box.
class Toggle : public Behaviour {
public:
  bool isOn = false;
  bool interactable = true;
  std::function<void(bool)> onValueChanged;
  void SetIsOn(bool v);
};
