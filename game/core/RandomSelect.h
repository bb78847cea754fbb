#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// Shows a random exit-menu picture each time it is enabled; the last picture is never picked.
class RandomSelect : public Behaviour, public SceneRefs {
public:
  std::vector<Ref<Sprite>> ExitAdImage;
  Ref<Image> ExitAd;

  void OnEnable() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
