#pragma once

// The immediate-mode GUI's switch. While it is off the frame's OnGUI pass is skipped, so no
// immediate control can be drawn or pressed; a new World starts with it on.
struct GUI {
  static inline bool enabled = true;
};
