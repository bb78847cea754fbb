#include "scenes/playone/CityMap.h"

#include <array>
#include <cmath>
#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/DropPoinTrigger.h"
#include "game/jobs/MissionSelectTrigger.h"
#include "game/jobs/NewGameManager.h"
#include "platform/engine/Transform.h"
#include "platform/minimap/MinimapItem.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/SceneKit.h"
#include "scenes/playone/Loads.h"

namespace {

// A station holds a whole bus, wheels and body, whichever way the bus stands in it: a bus that
// comes in across the road stops inside it too. A drop zone likewise.
constexpr glm::vec3 kStationSize{24.0f, 4.0f, 24.0f};
// A drop zone holds a bus, or a truck with its trailer swung out behind it, stopped at its middle.
constexpr glm::vec3 kDropZoneSize{44.0f, 5.0f, 44.0f};
constexpr int kRouteSignsPerCity = 6;

// A building in a city's frame: its middle (along, across), its extent along and across the
// main road, and its height. Every one keeps at least 20 m from the middle of both roads.
struct Building {
  float along, across, lengthAlong, lengthAcross, height;
};
constexpr std::array<Building, 16> kBuildings{{
    // inside the ring, between the two roads
    {60, 60, 30, 30, 18},
    {180, 60, 40, 30, 24},
    {300, 60, 30, 30, 12},
    {60, 180, 30, 30, 30},
    {180, 180, 40, 40, 20},
    // outside the main road
    {70, -45, 40, 30, 15},
    {210, -45, 40, 30, 22},
    {330, -50, 30, 30, 12},
    {480, -45, 40, 30, 16},
    {600, -45, 40, 30, 14},
    // outside the road from the previous city
    {-45, 70, 30, 40, 20},
    {-45, 200, 30, 40, 26},
    {-45, 330, 30, 40, 14},
    {-50, 470, 30, 40, 18},
    // behind the corner
    {-50, -50, 40, 40, 25},
    {-110, -60, 40, 40, 12},
}};

GameObject* Placed(const std::string& name, GameObject* parent, int city, float along, float across) {
  GameObject* go = SceneKit::Node(name, parent);
  go->transform()->SetPositionAndRotation(CityMap::Local(city, along, across), CityMap::Facing(city));
  return go;
}

BoxCollider* Box(GameObject* go, const glm::vec3& size, bool trigger) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
  box->isTrigger = trigger;
  return box;
}

void Icon(GameObject* go, const char* art) { go->AddComponent<MinimapItem>()->icon = SceneKit::Art(art); }

void BuildCity(PlayManager& pm, int c) {
  const std::string& name = PlayManager::GameCityName[static_cast<std::size_t>(c)];
  GameObject* city = SceneKit::NodeAt(name, nullptr, CityMap::Corner(c));

  // The start place faces a main road that runs straight and clear to the next city.
  if (InRange(pm.SpawnPoints, c))
    if (GameObject* start = pm.SpawnPoints[static_cast<std::size_t>(c)].get())
      start->transform()->SetPositionAndRotation(CityMap::Local(c, CityMap::kStartPlace, 0.0f), CityMap::Facing(c));

  // The station.
  GameObject* station = Placed("MissionTrigger" + std::to_string(c), city, c, CityMap::kStation, 0.0f);
  Box(station, kStationSize, true);
  station->AddComponent<MissionSelectTrigger>()->_currentCityIndex = c;
  pm.MissionTrigger.push_back(station);

  // The pick point with its icon, and the stop waiting beside it until a job is taken.
  GameObject* pick = Placed("PickPoints" + std::to_string(c), city, c, CityMap::kPickPoint, 0.0f);
  Icon(pick, "pick_point");
  pm.PickPoints.push_back(pick);
  GameObject* stop = Placed("PlayerTrailer" + std::to_string(c), city, c, CityMap::kPickPoint, -12.0f);
  Loads::BuildPickUp(pm, *stop, !pm.CoachBusActive);
  stop->SetActive(false);
  pm.PlayerTrailer.push_back(stop);

  // Route signs by the station, one per job and a spare; acceptance shows the job's.
  for (int j = 0; j < kRouteSignsPerCity; ++j) {
    const int entry = kRouteSignsPerCity * c + j;
    GameObject* sign = Placed("Mission" + std::to_string(entry), city, c, CityMap::kStation + 20.0f + 4.0f * j, 9.0f);
    sign->SetActive(false);
    pm.Mission.push_back(sign);
  }

  // Buildings, solid, off the roads.
  GameObject* buildings = SceneKit::Node("Buildings", city);
  int k = 0;
  for (const Building& b : kBuildings) {
    GameObject* house = Placed("Building" + std::to_string(k++), buildings, c, b.along, b.across);
    Box(house, {b.lengthAcross, b.height, b.lengthAlong}, false);
  }
}

GameObject* BuildDropPoint() {
  GameObject* zone = GameObject::Create("DropPoint");
  Box(zone, kDropZoneSize, true);
  Icon(zone, "drop_point");
  zone->AddComponent<DropPoinTrigger>()->instance = zone->GetComponent<MinimapItem>();
  SceneKit::Node("Ring", zone);
  return zone;
}

}  // namespace

glm::vec3 CityMap::Corner(int city) {
  static constexpr std::array<glm::vec3, 4> kCorners{{{0, 0, 0}, {kRingSide, 0, 0}, {kRingSide, 0, kRingSide}, {0, 0, kRingSide}}};
  return kCorners[static_cast<std::size_t>(((city % 4) + 4) % 4)];
}

glm::vec3 CityMap::Heading(int city) { return glm::normalize(Corner(city + 1) - Corner(city)); }

glm::quat CityMap::Facing(int city) {
  const glm::vec3 h = Heading(city);
  return Transform::FromEuler({0.0f, glm::degrees(std::atan2(h.x, h.z)), 0.0f});
}

glm::vec3 CityMap::Local(int city, float along, float across) {
  // Across points down the road from the previous city, which is the ring's inside.
  const glm::vec3 inside = -Heading(city - 1);
  return Corner(city) + Heading(city) * along + inside * across;
}

void CityMap::Build(PlayManager& pm, NewGameManager& jobs) {
  // The ground plane under the whole ring; vehicles drive on it without a collider.
  GameObject* ground = SceneKit::NodeAt("Ground", nullptr, {kRingSide * 0.5f, 0.0f, kRingSide * 0.5f});
  ground->transform()->SetLocalScale({kRingSide + 1000.0f, 1.0f, kRingSide + 1000.0f});

  for (int c = 0; c < 4; ++c) BuildCity(pm, c);

  // Each job starts from its city's pick point.
  for (std::size_t c = 0; c < jobs._gmMissionsLevels.size() && c < pm.PickPoints.size(); ++c)
    for (Missions& job : jobs._gmMissionsLevels[c]._missions) job._pickUpPoint = pm.PickPoints[c]->transform();

  jobs._dropPoint = Prefab{"DropPoint", BuildDropPoint};
}
