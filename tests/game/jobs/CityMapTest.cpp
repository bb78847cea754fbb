/*
 * Checks the built city map against the job table: clear roads, reachable drops, fair time limits
 * and matching distance texts. Four cities sit at the corners of a square ring road, and positions
 * on it are reduced to one running length so that routes can be compared as numbers. Obstacles are
 * found by casting rays through the physics scene. The last test checks the sizes of the scene
 * lists that the job code indexes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/jobs/JobsFixture.h"
#include "platform/engine/Format.h"
#include "platform/physics/Collider.h"

namespace {

class Map : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    OpenDriving();
  }

  // A solid collider in the way of a vehicle's width along the ground from `from`.
  bool Blocked(const glm::vec3& from, const glm::vec3& dir, float metres) {
    // The cross product with the up axis gives the horizontal sideways direction. `dir` must
    // therefore not be vertical, or there would be nothing to normalize. Six rays follow, at three
    // offsets across 4 m and at two heights, so both low and high obstacles count.
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir));
    for (float lateral : {-2.0f, 0.0f, 2.0f})
      for (float height : {1.0f, 3.0f})
        if (Physics().Raycast(from + side * lateral + glm::vec3(0, height, 0), dir, metres, nullptr, false,
                              Bus().GetComponent<Rigidbody>()))
          return true;
    return false;
  }

  // Where a point of the ring road lies along it, in metres from Budapest toward Frankfurt.
  static float RingPosition(const glm::vec3& p) {
    // The four sides are laid end to end, each kRingSide long. A point 300 m up the second side,
    // at x = side and z = 300, gives side + 300. A point must lie within 1 m of a side's line,
    // otherwise the result is -1. The origin corner fits the first and the last side, and the
    // order of the tests makes it 0.
    const float side = CityMap::kRingSide;
    if (std::abs(p.z) < 1.0f) return p.x;
    if (std::abs(p.x - side) < 1.0f) return side + p.z;
    if (std::abs(p.z - side) < 1.0f) return 2 * side + (side - p.x);
    if (std::abs(p.x) < 1.0f) return 3 * side + (side - p.z);
    return -1.0f;
  }
  static float RingRoute(const glm::vec3& a, const glm::vec3& b) {
    // The ring is closed, so the shorter way round counts: positions 100 and 4 * side - 100 are
    // 200 m apart, not almost a full lap.
    const float d = std::abs(RingPosition(a) - RingPosition(b));
    return std::min(d, 4 * CityMap::kRingSide - d);
  }
  static int CityOf(const std::string& name) {
    const auto& cities = PlayManager::GameCityName;
    // An unknown name gives the length of the list rather than -1.
    return static_cast<int>(std::find(cities.begin(), cities.end(), name) - cities.begin());
  }
};

TEST_F(Map, EveryStartPlaceFacesItsRoadClearToTheNextCity) {
  // Both loops stop their rays 20 m short of the far corner. The second one asks for Heading(-1)
  // when c is 0, so Heading has to wrap to the side that leads from city 3 back to city 0.
  for (int c = 0; c < 4; ++c) {
    Transform* start = pm().SpawnPoints[static_cast<std::size_t>(c)]->transform();
    // For two unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(start->forward(), CityMap::Heading(c)), 1.0f, 1e-5f) << c;
    const float road = CityMap::kRingSide - CityMap::kStartPlace - 20.0f;
    EXPECT_FALSE(Blocked(start->position(), start->forward(), road)) << "start place " << c;
  }
  // The way back from each corner is clear too.
  for (int c = 0; c < 4; ++c)
    EXPECT_FALSE(Blocked(CityMap::Corner(c), -CityMap::Heading(c - 1), CityMap::kRingSide - 20.0f)) << c;
}

// Gives the clear-road test its meaning: if the rays hit nothing anywhere, that test would pass on
// an empty map. This one aims diagonally off the road and must hit something.
TEST_F(Map, BuildingsStandBesideTheRoads) {
  Transform* start = pm().SpawnPoints[0]->transform();
  const glm::vec3 aside = CityMap::Local(0, CityMap::kStartPlace + 50.0f, -60.0f) - start->position();
  EXPECT_TRUE(Blocked(start->position(), glm::normalize(aside), glm::length(aside)));
}

TEST_F(Map, EveryDropLiesOnARoadOfItsDestinationClearOfItsStationAndPickPoint) {
  for (int c = 0; c < 4; ++c)
    for (const Missions& job : jobs()._gmMissionsLevels[static_cast<std::size_t>(c)]._missions) {
      SCOPED_TRACE("job " + std::to_string(job._keyIndex));
      // An assertion, because the lines below dereference the drop point.
      ASSERT_TRUE(job._dropPoint);
      EXPECT_EQ(job._dropPoint->gameObject()->name, "Drop_" + std::to_string(job._keyIndex));
      const glm::vec3 drop = job._dropPoint->position();
      const int to = CityOf(job.CouriorCity);
      EXPECT_NE(to, c);
      EXPECT_GE(RingPosition(drop), 0.0f) << "off the ring road";
      EXPECT_LT(glm::distance(drop, CityMap::Corner(to)), 1100.0f);
      // The 30 m gap is checked for each of the four cities, not just the destination.
      for (int other = 0; other < 4; ++other) {
        EXPECT_GT(glm::distance(drop, Obj("MissionTrigger" + std::to_string(other)).transform()->position()), 30.0f);
        EXPECT_GT(glm::distance(drop, pm().PickPoints[static_cast<std::size_t>(other)]->transform()->position()), 30.0f);
      }
    }
}

TEST_F(Map, EveryJobCanBeMadeByACarefulDriverAndTakesMostOfItsTime) {
  for (int c = 0; c < 4; ++c)
    for (const Missions& job : jobs()._gmMissionsLevels[static_cast<std::size_t>(c)]._missions) {
      SCOPED_TRACE("job " + std::to_string(job._keyIndex));
      const glm::vec3 pick = pm().PickPoints[static_cast<std::size_t>(c)]->transform()->position();
      // For a job of 240 s the two limits allow a route of about 2133 m to 3500 m: 0.4 * 240 s at
      // 22.2 m/s, and 240 - 30 s at 16.7 m/s.
      const float route = RingRoute(pick, job._dropPoint->position());
      // 60 km/h with half a minute for starting, the pick-up and the turns.
      EXPECT_LE(route / (60.0f / 3.6f) + 30.0f, job._timers);
      // At 80 km/h the drive still takes two fifths of the time.
      EXPECT_GE(route / (80.0f / 3.6f), 0.4f * job._timers);
    }
}

TEST_F(Map, TheBoardsDistanceTextIsTheHudsForThePickPointToTheDrop) {
  for (int c = 0; c < 4; ++c)
    for (const Missions& job : jobs()._gmMissionsLevels[static_cast<std::size_t>(c)]._missions) {
      const glm::vec3 pick = pm().PickPoints[static_cast<std::size_t>(c)]->transform()->position();
      // This is the straight line, not the route along the ring. It is truncated first, then
      // divided by 250 and rounded half to even: 2250 units read "9 km", and 2125 units, which is
      // 8.5, read "8 km".
      const double units = std::trunc(glm::distance(pick, job._dropPoint->position()));
      ASSERT_GE(units, 250.0);
      const std::string hud = Format::Float(static_cast<float>(Format::RoundHalfEven(units / 250.0))) + " km";
      EXPECT_EQ(job.ShowDistance, hud) << job._keyIndex;
      EXPECT_EQ(job._distance, hud) << job._keyIndex;
    }
}

TEST_F(Map, EveryIndexTheJobPartsReadIsInTheScene) {
  EXPECT_EQ(pm().MissionTrigger.size(), 4u);
  EXPECT_EQ(pm().PickPoints.size(), 4u);
  EXPECT_EQ(pm().PlayerTrailer.size(), 4u);
  EXPECT_EQ(pm().SpawnPoints.size(), 4u);
  EXPECT_EQ(pm().Mission.size(), 24u);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Station(c)._currentCityIndex, c);
    EXPECT_TRUE(Obj("MissionTrigger" + std::to_string(c)).GetComponent<Collider>()->isTrigger);
    EXPECT_NE(pm().PickPoints[static_cast<std::size_t>(c)]->GetComponent<MinimapItem>(), nullptr);
  }
  // The board's text lists run parallel, with one label for each row, so a missing label would
  // leave a row partly filled.
  for (const auto* list : {&pm().CourierCompany, &pm().CourierName, &pm().CourierType, &pm().TypeName,
                           &pm().CourierDest, &pm().CourierTime, &pm().CostText})
    EXPECT_EQ(list->size(), static_cast<std::size_t>(JobPage::kRows));
  EXPECT_EQ(pm().missionButArray.size(), static_cast<std::size_t>(JobPage::kRows));
  for (const GameLevels& city : jobs()._gmMissionsLevels)
    for (const Missions& job : city._missions)
      EXPECT_LT(static_cast<std::size_t>(job._trailerIndex), pm().TrailerSprite.size()) << job._keyIndex;
  EXPECT_TRUE(jobs()._dropPoint);
}

}  // namespace
