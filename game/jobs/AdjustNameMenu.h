#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// A menu's city labels: each shows one of the four city names, whatever the scene wrote.
class AdjustNameMenu : public Behaviour {
public:
  std::vector<Ref<Text>> all_city;

  void Start() override;
};
