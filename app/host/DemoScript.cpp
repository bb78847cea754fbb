/*
 * Builds the demo script's text in through an include.
 */
#include "app/host/DemoScript.h"

std::string_view DemoScript() {
  static constexpr std::string_view text =
#include "app/host/DemoScript.inc"
      ;
  return text;
}
