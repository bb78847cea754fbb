#pragma once
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenPosition.h"

// The start-up popup over the splash screen of a menu scene: it slides in at the first scene
// start of the process; the splash screen goes 10 s of game time later, or at once afterwards.
class StartPromp : public Behaviour {
public:
  Ref<TweenPosition> start_popup;
  Ref<GameObject> splashScreen;
  float timer = 10.0f;

  static inline bool startupAdShown = false;
  // Set by the buttons; the next frame slides the popup out.
  static inline bool startup = false;

  void Start() override;
  void Update() override;

  void Nothanks();
  void Yes_sure();

  const MethodTable& Methods() const override;
};
