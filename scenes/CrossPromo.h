#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

class StartPromp;
class Texture;

// The cross-promotion set: the catalogue of promoted games with the promo popup, the more-games
// page, the quit object and the dim behind them, as one template; and a menu's start-up popup.
struct CrossPromo {
  // The catalogue text in assets/: entries of three lines (title, package, description).
  static constexpr const char* kCatalogue = "promo_games.txt";
  // Entries of the more-games page; those beyond the catalogue are hidden.
  static constexpr int kPageEntries = 6;
  // Over the scenes' canvases (order 0), under the quit dialog.
  static constexpr int kSortingOrder = 5;

  // Building a copy reads the catalogue; a missing one is an error naming the file.
  static Prefab Template();
  // The start-up popup sliding in over the splash screen, on `canvas`.
  static StartPromp* BuildStartPopup(GameObject* canvas);
  // Promo pictures live for the whole process, shared by every copy.
  static Texture* Picture(const std::string& name);
};
