#pragma once
#include "platform/engine/Component.h"

// The back key and the rate and more-games buttons, all through the publisher bridge. The back
// key opens the quit dialog on its own, beside the game's exit menu on the same key.
class RateMoreGame : public Behaviour {
public:
  void Update() override;

  void OnQuit();
  void RateUs();
  void OpenMoreGame();

  const MethodTable& Methods() const override;
};
