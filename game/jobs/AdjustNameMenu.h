#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// A menu's city labels: each shows one of the four city names, whatever the scene wrote.
class AdjustNameMenu : public Behaviour, public SceneRefs {
public:
  std::vector<Ref<Text>> all_city;

  void Start() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
