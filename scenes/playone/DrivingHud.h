#pragma once

class PlayManager;

// The driving HUD's objects and buttons, the minimap and the pages the cameras show.
struct DrivingHud {
  static void Build(PlayManager& pm);
};
