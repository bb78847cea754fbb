#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows one trailer type on a trailer: its load model, its wheel set and, on the player's
// vehicle, its centre of mass. Sits on the player's trucks and on the waiting trailers.
class TrailerManager : public Behaviour {
public:
  Ref<GameObject> Trailer;                    // the trailer body
  std::vector<Ref<GameObject>> PlayerLoader;  // one load model per trailer type
  std::vector<Ref<GameObject>> wheelsActive1;  // wheels of type 0
  std::vector<Ref<GameObject>> wheelsActive2;  // wheels of every other type
  Ref<GameObject> Com1;                        // centre of mass for type 0
  Ref<GameObject> Com2;                        // for every other type
  int CurrentTrailer = 0;

  void Start() override;

  void TrailerActive();
  void GetTrailer(int num);
  void TrailerOn();
  void TrailerOff();

  const MethodTable& Methods() const override;
};
