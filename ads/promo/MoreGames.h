#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

// The cross-promotion catalogue. Only the store page of the running app is here yet.
class MoreGames : public Behaviour {
public:
  // Opens the store's details page of the running app, whose package name the Android host
  // gives; off Android it does nothing.
  static void RateCurApp();

  // The Android package form: dot-separated names, each a letter then letters, digits or "_".
  static bool IsPackageName(std::string_view text);
};
