#pragma once

// The driving scene (build index 1): the HUD, the pages laid over it and the driving map.
struct PlayOneScene {
  // Truck mode: trucks that tow the jobs' trailers instead of buses that carry passengers. The
  // host sets it before the scene is built.
  static inline bool truckMode = false;

  static void Build();
};
