#pragma once
#include "scenes/SceneCore.h"

// The publisher's objects of every scene: the SDK bridge, the quit dialog, the holder of the
// exit panel's promo pictures (all three kept across loads, so a later scene's copies go), the
// back key, and the pictures and device post of the exit menu.
class PublisherObjects {
public:
  static void Build(SceneCore& core, SceneCore::Kind kind);
};
