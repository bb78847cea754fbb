#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// On the exit panel: shows the held promo pictures and posts the device's information to the
// publisher's endpoint when the panel first starts. The reply is not used.
class Exit_Ads : public Behaviour {
public:
  Ref<Image> adsImg1;
  Ref<Image> adsImg2;
  Ref<Image> adsImg3;
  std::string phpURLUserData;
  // Plain http for the endpoint; off, and only a setting turns it on.
  bool insecureEndpoint = false;

  void Start() override;
};
