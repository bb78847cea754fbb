#pragma once
#include "platform/engine/GameObject.h"

class PlayManager;
class NewGameManager;
class UIAnimation;

// What every scene holds: the managers (scene-wide manager first, so its creation runs first),
// the camera, the canvas with the 23 panels of the panel switch and the objects the scene start
// relies on. The scene files add their own pages and buttons to it.
struct SceneCore {
  PlayManager* manager = nullptr;
  NewGameManager* jobs = nullptr;
  UIAnimation* pages = nullptr;
  GameObject* canvas = nullptr;

  enum class Kind { Garage, PlayOne, Home };
  static SceneCore Build(Kind kind);

  // Sets the buttons of the menu pages in their places, once the scene has added its own; the
  // HUD and the job page place theirs.
  void LayOutPages() const;
};
