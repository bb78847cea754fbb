#pragma once

// The vehicle and city selection menu (build index 2): the shop and the city map.
struct HomeScene {
  static void Build();
};
