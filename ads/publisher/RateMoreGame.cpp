#include "ads/publisher/RateMoreGame.h"

#include "ads/publisher/DravoSdk.h"
#include "platform/engine/Input.h"

void RateMoreGame::Update() {
  // Escape is the Android back key; a held key counts once, in the frame of the press.
  if (Input::GetKeyDown(KeyCode::Escape)) OnQuit();
}

void RateMoreGame::OnQuit() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->OnQuitGame();
}

void RateMoreGame::RateUs() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->RateApp();
}

void RateMoreGame::OpenMoreGame() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->OpenMoreGame();
}

const MethodTable& RateMoreGame::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("OnQuit", &RateMoreGame::OnQuit)
                                   .Add("RateUs", &RateMoreGame::RateUs)
                                   .Add("OpenMoreGame", &RateMoreGame::OpenMoreGame);
  return t;
}
