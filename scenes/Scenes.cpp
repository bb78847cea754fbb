/*
 * Ties each scene name to its build function, with the entry's position as index.
 */
#include "scenes/Scenes.h"

#include "scenes/GarageScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PlayOneScene.h"

std::vector<SceneEntry> CitydriveScenes() {
  return {
      {"garage", &GarageScene::Build},
      {"PlayOne", &PlayOneScene::Build},
      {"Home", &HomeScene::Build},
  };
}
