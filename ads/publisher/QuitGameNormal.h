#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The quit dialog: the back key opens it; its buttons rate the game, open the developer's other
// games, close it or end the application. Kept across scene loads.
class QuitGameNormal : public Behaviour {
public:
  Ref<GameObject> quitgameObj;

  // The registered dialog, which may be empty; it never searches the scene.
  static QuitGameNormal* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;

  void ShowUI();
  void UnShowUI();
  void RateApp();
  void MoreGame();
  void QuitGame();

  const MethodTable& Methods() const override;

  // Tests start a new process with it.
  static void ResetInstance() { _instance = nullptr; }

private:
  static inline Ref<QuitGameNormal> _instance;
};
