#include "ads/promo/Sprite_Saver.h"

#include "platform/engine/GameObject.h"

void Sprite_Saver::Awake() {
  // A second holder goes at once; the first keeps its pictures and links.
  if (_Instance) {
    DestroyImmediate(gameObject());
    return;
  }
  DontDestroyOnLoad(gameObject());
  _Instance = this;
}

void Sprite_Saver::Start() { DontDestroyOnLoad(gameObject()); }
