#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class PlayManager;
class NewGameManager;

// The driving map: four cities at the corners of a square ring road on the ground plane.
//
// City c sits at corner Corner(c); its main road leaves along Heading(c) toward city c + 1, and
// the ring's other road at that corner comes from city c - 1. Along the main road lie the start
// place `SpawnPoints<c>` (facing down the road), the station `MissionTrigger<c>`, the pick point
// `PickPoints<c>` with its minimap icon and, beside it, the waiting trailer or passenger stop
// `PlayerTrailer<c>`. Buildings (solid boxes) stand off the roads; the ground has no collider.
// The jobs' drop places (`Drop_<key>`, from the job table) lie on the roads of other cities.
class CityMap {
public:
  static constexpr float kRingSide = 3000.0f;       // metres between neighbouring cities
  static constexpr float kStartPlace = 20.0f;       // metres from the corner along the main road
  static constexpr float kStation = 140.0f;
  static constexpr float kPickPoint = 400.0f;

  static glm::vec3 Corner(int city);
  static glm::vec3 Heading(int city);
  static glm::quat Facing(int city);  // turns the forward axis onto Heading(city)
  // A place in a city's own frame: `along` its main road, `across` toward the ring's inside.
  static glm::vec3 Local(int city, float along, float across);

  // Builds the map into the scene being built and wires the manager's per-city arrays, the
  // start places it already holds, the jobs' pick points and the drop-point template.
  static void Build(PlayManager& pm, NewGameManager& jobs);
};
