/*
 * Runs the host on the game's scenes and returns its result as exit status.
 */
#include <iostream>

#include "app/host/Host.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
  Host host(CitydriveScenes(), std::cout, std::cerr);
  return host.Run(std::vector<std::string>(argv + 1, argv + argc));
}
