/*
 * Keeps one quit dialog alive across scene loads and passes its buttons on to the publisher bridge
 * or the application. Awake() settles which copy survives, and Methods() lists the button handlers
 * under their names.
 */
#include "ads/publisher/QuitGameNormal.h"

#include "ads/publisher/DravoSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"

void QuitGameNormal::Awake() {
  // A scene that brings another copy of the dialog loses that copy here; the registered one stays.
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  DontDestroyOnLoad(gameObject());
}

void QuitGameNormal::Start() { _instance = this; }

void QuitGameNormal::ShowUI() { quitgameObj->SetActive(true); }
void QuitGameNormal::UnShowUI() { quitgameObj->SetActive(false); }

void QuitGameNormal::RateApp() {
  // Without a bridge the button does nothing.
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->RateApp();
}

void QuitGameNormal::MoreGame() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->OpenMoreGame();
}

void QuitGameNormal::QuitGame() { Application::Quit(); }

const MethodTable& QuitGameNormal::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("ShowUI", &QuitGameNormal::ShowUI)
                                   .Add("UnShowUI", &QuitGameNormal::UnShowUI)
                                   .Add("RateApp", &QuitGameNormal::RateApp)
                                   .Add("MoreGame", &QuitGameNormal::MoreGame)
                                   .Add("QuitGame", &QuitGameNormal::QuitGame);
  return t;
}
