#pragma once

// The garage menu (build index 0): profile, store, settings, the way to the vehicle shop.
struct GarageScene {
  static void Build();
};
