/*
 * Checks how the stored map point turns into a highlighted picture and a start place for the
 * vehicle. The fixture adds a map page to the scene through shape.tweak; a test sets the
 * preferences, opens a scene and reads back pictures, label colours and preferences. Points 0, 1,
 * 2 and 3 give start places 1, 3, 0 and 2, and this mapping happens when a scene starts, not when
 * a point is selected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/ManagerFixture.h"
#include "game/jobs/MapSelection.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The map page: four points, each with its label, the two pictures, and the selection on an
// object of its own.
class MapFixture : public ManagerFixture {
protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    // Stored here and run when a test opens a scene, so a test can still change points before
    // Open. Opening again builds a new page and moves map to it.
    shape.tweak = [this](PlayManager&) {
      map = GameObject::Create("MapSelection")->AddComponent<MapSelection>();
      map->showBG = &show;
      map->grayBG = &gray;
      for (int n = 0; n < points; ++n) {
        Image* point = GameObject::Create("MapPoint" + std::to_string(n))->AddComponent<Image>();
        GameObject::Create("Label", point->transform())->AddComponent<Text>();
        map->MapPoint.push_back(point);
      }
    };
  }

  Image& Point(int n) { return *map->MapPoint.at(static_cast<std::size_t>(n)); }
  Text& Label(int n) { return *Point(n).GetComponentInChildren<Text>(true); }

  // The highlighted points: the selected picture and a yellow label.
  std::vector<int> Highlighted() {
    // A point counts by the address of its picture. The label must agree on each point, so a
    // yellow label without the selected picture fails here even when the returned list looks
    // right.
    std::vector<int> out;
    for (int n = 0; n < points; ++n) {
      const bool picture = Point(n).sprite.get() == &show;
      EXPECT_EQ(picture, Label(n).color == Color::yellow()) << "point " << n;
      if (picture) out.push_back(n);
    }
    return out;
  }

  Sprite show{"show"};
  Sprite gray{"gray"};
  int points = 4;
  MapSelection* map = nullptr;
};

struct StoredRow {
  std::optional<int> stored;  // "MapSelected" before the start
  std::vector<int> highlighted;
  int spawnPoint;  // "SpawnPoint" after the start, which was 4 before it
};

void PrintTo(const StoredRow& r, std::ostream* os) {
  *os << "MapSelected " << (r.stored ? std::to_string(*r.stored) : std::string("missing"));
}

class StartMapping : public MapFixture, public ::testing::WithParamInterface<StoredRow> {};

TEST_P(StartMapping, HighlightsTheStoredPointAndStoresItsStartPlace) {
  const StoredRow& row = GetParam();
  // Five places, so that SpawnPoints4 exists for the rows that keep the earlier value 4.
  shape.spawnPoints = 5;
  // An empty optional leaves the key absent, which is the state of a first run.
  if (row.stored) PlayerPrefs::SetInt("MapSelected", *row.stored);
  PlayerPrefs::SetInt("SpawnPoint", 4);

  Open("Home");

  EXPECT_EQ(Highlighted(), row.highlighted);
  // Only a missing key is filled in, with 2; a number off the map such as 7 stays as it was
  // stored.
  EXPECT_EQ(PlayerPrefs::GetInt("MapSelected"), row.stored.value_or(2));
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), row.spawnPoint);
  // The start object must follow the preference: stored point 1 gives place 3 and so SpawnPoints3,
  // while stored point 7 leaves SpawnPoints4.
  EXPECT_EQ(pm().SpawnPoint.get(), &Obj("SpawnPoints" + std::to_string(row.spawnPoint)));
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

// Outside 0..3 nothing is drawn and "SpawnPoint" keeps what it held.
INSTANTIATE_TEST_SUITE_P(
    Table, StartMapping,
    ::testing::Values(StoredRow{std::nullopt, {2}, 0}, StoredRow{0, {0}, 1}, StoredRow{1, {1}, 3},
                      StoredRow{2, {2}, 0}, StoredRow{3, {3}, 2}, StoredRow{-1, {}, 4}, StoredRow{4, {}, 4},
                      StoredRow{7, {}, 4}));

TEST_F(MapFixture, AFirstRunStoresPointTwoAndStartPlaceZero) {
  Open("Home");
  // The default of -1 tells a key that was never written from a stored 0, which matters for the
  // start place below.
  EXPECT_EQ(PlayerPrefs::GetInt("MapSelected", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint", -1), 0);
  EXPECT_EQ(MapSelection::instance.get(), map);
}

TEST_F(MapFixture, SelectingAPointGreysTheOthersAndWaitsForTheNextStartToMoveTheStartPlace) {
  Open("Home");
  map->SelectPoint(3);

  EXPECT_EQ(Highlighted(), (std::vector<int>{3}));
  for (int n : {0, 1, 2}) {
    EXPECT_EQ(Point(n).sprite.get(), &gray);
    EXPECT_EQ(Label(n).color, Color::white());
  }
  EXPECT_EQ(PlayerPrefs::GetInt("MapSelected"), 3);
  // Still the place of point 2, which the first start stored; only the second Open turns point 3
  // into place 2.
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 0);

  Open("Home");
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 2);
}

TEST_F(MapFixture, APointOffTheMapIsStoredAndDrawsNothing) {
  Open("Home");
  for (int n : {-1, 4, 9}) {
    map->SelectPoint(n);
    EXPECT_EQ(Highlighted(), std::vector<int>{}) << n;
    EXPECT_EQ(PlayerPrefs::GetInt("MapSelected"), n);
  }
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(MapFixture, TheDrivingSceneMapsWithoutDrawingAndEnablesASelectedPoint) {
  PlayerPrefs::SetInt("MapSelected", 1);
  Open("PlayOne");
  // The driving scene draws no highlight at its start although point 1 is stored, yet it does map
  // that point to place 3.
  EXPECT_EQ(Highlighted(), std::vector<int>{});
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 3);

  Point(0).SetEnabled(false);
  map->SelectPoint(0);
  EXPECT_TRUE(Point(0).enabled());
  EXPECT_EQ(Highlighted(), (std::vector<int>{0}));
}

TEST_F(MapFixture, AMapWithFewerPointsHighlightsOnlyThoseItHas) {
  // Must come before Open, which builds the points. Point 3 then has no picture, but its start
  // place 2 is stored all the same.
  points = 2;
  PlayerPrefs::SetInt("MapSelected", 3);
  Open("Home");
  EXPECT_EQ(Highlighted(), std::vector<int>{});
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 2);
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(MapFixture, CitySelectedStoresThePlaceAndTakesItsStartPoint) {
  // Leaves places 0 and 1, so 1 can be taken and 3 is missing.
  shape.spawnPoints = 2;
  Open("Home");
  pm().CitySelected(1);
  EXPECT_EQ(pm().SpawnPoint.get(), &Obj("SpawnPoints1"));
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 1);

  // A place this scene lacks is stored for the scene that has it; the start point stays.
  pm().CitySelected(3);
  EXPECT_EQ(pm().SpawnPoint.get(), &Obj("SpawnPoints1"));
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 3);
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
