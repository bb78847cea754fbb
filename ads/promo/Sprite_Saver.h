#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// The long-lived holder of the three exit-panel promo pictures and their links.
class Sprite_Saver : public Behaviour {
public:
  Ref<Sprite> s1;
  Ref<Sprite> s2;
  Ref<Sprite> s3;
  std::string s1Link;
  std::string s2Link;
  std::string s3Link;
  static inline Ref<Sprite_Saver> _Instance;

  void Awake() override;
  void Start() override;
};
