#pragma once
#include "platform/engine/GameObject.h"

class PlayManager;

// The five buses (or trucks) of the driving scene and the camera rig that drives them.
struct Vehicles {
  static constexpr int kCount = 5;

  // Bus `index` (0..4), or the truck with its trailer in truck mode, "playerTruck<index>",
  // tagged "Player" and on only for index 0; it waits for the camera start-up to take control
  // and start its engine.
  static GameObject* Build(int index, bool truck = false);

  // The chase and orbit cameras, the vehicle changer and the camera manager on the scene's main
  // camera, aimed at the first vehicle of `pm`.
  static void BuildCameraRig(PlayManager& pm);
};
