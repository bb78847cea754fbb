#pragma once
#include "scenes/SceneCore.h"

// The pages every scene animates through UIAnimation: the fades, the page groups as tweens, the
// exit menu with its three backgrounds, the settings page with the two volume sliders and the
// sound they set, and a button for each page operation that nothing in code calls.
class MenuPages {
public:
  // The fades and the dim, drawn over the pages below them and under the pages the dim dims.
  static void BuildFades(SceneCore& core);
  // The rest, over the store and settings panels.
  static void Build(SceneCore& core, SceneCore::Kind kind);
};
