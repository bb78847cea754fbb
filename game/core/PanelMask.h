#pragma once
#include "platform/engine/GameObject.h"

// Dims the screen while any of the publisher popups is up.
class PanelMask : public Behaviour {
public:
  Ref<GameObject> popad;
  Ref<GameObject> moreGame;
  Ref<GameObject> quitGame;
  Ref<GameObject> mask;

  void Update() override;
};
