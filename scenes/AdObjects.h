#pragma once
#include "scenes/SceneCore.h"

// The ad wrappers a scene holds. Every scene carries the long-lived ones, so they exist from the
// first scene on whichever scene a run starts in (a later scene's copies remove themselves); the
// menus carry the banners, the shop the rewarded video behind its free-money button.
class AdObjects {
public:
  static void Build(SceneCore::Kind kind);
};
