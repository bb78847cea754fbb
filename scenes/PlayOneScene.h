#pragma once

// The driving scene (build index 1): the HUD, the pages laid over it and the driving map.
struct PlayOneScene {
  static void Build();
};
