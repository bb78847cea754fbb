/*
 * Opens the job board on a fixed city and compares what the scene's labels, pictures and buttons
 * show with the job table. State is arranged first, as stored unlock keys or resized board arrays,
 * because the board fills itself when it opens. Afterwards the tests tap rows or call the handlers
 * directly. The last test covers the fallback for city names, both in the lookup and in a menu's
 * labels.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "game/jobs/JobsFixture.h"
#include "game/jobs/AdjustNameMenu.h"
#include "platform/engine/Format.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneKit.h"

namespace {

class Board : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    OpenDriving();
  }
  std::string TextOf(const std::string& name) { return Obj(name).GetComponent<Text>()->text; }
  // Looks the child up below its own row, since the rows have children of the same names and a
  // search of the whole scene could return another row's text.
  std::string RowText(int row, const char* child) {
    return Obj("missionButArray" + std::to_string(row)).transform()->Find(child)->gameObject()->GetComponent<Text>()->text;
  }
};

TEST_F(Board, TheBoardShowsTheCurrentCitysJobs) {
  OpenBoard(2);  // Warsaw
  const Missions& job = *jobs().Job(2, 4);

  EXPECT_EQ(TextOf("CityNameText"), "BUS STATION - Warsaw");
  EXPECT_EQ(TextOf("CourierCompany4"), job.CouriorCity);
  EXPECT_EQ(TextOf("CourierName4"), "Warsaw");
  EXPECT_EQ(TextOf("CourierType4"), job.CouriorType);
  EXPECT_EQ(TextOf("CourierDest4"), job.ShowDistance);
  EXPECT_EQ(TextOf("CourierTime4"), job.ShowTime);
  EXPECT_EQ(TextOf("CostText4"), "$1800");
  // Keys are built from city and row, both counted from one: city 2, row 4 gives 35, and city 0,
  // row 2 gives 13.
  EXPECT_EQ(Row(4).missionkey, 35.0f);
  // The picture follows the job's _trailerIndex, not the row number, so two rows may share one
  // sprite.
  for (int i = 0; i < JobPage::kRows; ++i)
    EXPECT_EQ(pm().TrailerImage[static_cast<std::size_t>(i)]->sprite.get(),
              pm().TrailerSprite.at(static_cast<std::size_t>(jobs().Job(2, i)->_trailerIndex)).get())
        << i;
}

struct UnlockCase {
  std::vector<const char*> extraKeys;  // stored besides the first-run keys
  std::vector<bool> unlocked;          // per row
};
// GoogleTest finds this overload through the type's namespace, so it has to stay beside
// UnlockCase.
void PrintTo(const UnlockCase& c, std::ostream* os) {
  if (c.extraKeys.empty()) *os << "first-run keys";
  for (std::size_t i = 0; i < c.extraKeys.size(); ++i) *os << (i ? " and " : "keys ") << c.extraKeys[i];
}

class Unlocks : public Board, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocks, ARowIsOpenExactlyWhenItsJobsKeyIsStored) {
  // Keys go in before the board opens, because the rows take their lock state from the store at
  // that point.
  for (const char* key : GetParam().extraKeys) PlayerPrefs::SetInt(key, 1);
  OpenBoard(0);
  for (int i = 0; i < JobPage::kRows; ++i) {
    const bool open = GetParam().unlocked[static_cast<std::size_t>(i)];
    MissionButtonScript& row = Row(i);
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(row.clickableTrue, open);
    EXPECT_EQ(row.GetComponent<Button>()->interactable, open);
    // The overlay is found by position, so reordering a row's children breaks this check.
    EXPECT_EQ(row.transform()->GetChild(3)->gameObject()->activeSelf(), !open);  // the locked overlay
    EXPECT_EQ(row.LockImage->sprite.get(), open ? row.UnLock.get() : row.Lock.get());
    EXPECT_EQ(row.LockImage->enabled(), !open);
    EXPECT_EQ(row.SelectImage->gameObject()->activeSelf(), open);
  }
}

// The first-run keys open rows 0 and 1. In the last case "15" opens row 4 while rows 2 and 3 stay
// locked, so keys need not be consecutive, and "23" belongs to city 1 and opens nothing here.
INSTANTIATE_TEST_SUITE_P(Keys, Unlocks,
                         ::testing::Values(UnlockCase{{}, {true, true, false, false, false}},
                                           UnlockCase{{"13"}, {true, true, true, false, false}},
                                           UnlockCase{{"13", "14", "15"}, {true, true, true, true, true}},
                                           UnlockCase{{"15", "23"}, {true, true, false, false, true}}),
                         PrintedCaseName{});

TEST_F(Board, ARowsTitleFollowsItsOwnCityUntilItIsClicked) {
  OpenBoard(1);  // Frankfurt, while the rows still hold city 0
  EXPECT_EQ(RowText(1, "_shipmentTitles"), jobs().Job(0, 1)->_shipMentTitle);
  EXPECT_EQ(RowText(1, "_costs"), "$1200");

  // The click is what moves the row from city 0's job 1 to city 1's job 1. It also selects the job
  // and fills the detail texts.
  Obj("missionButArray1").GetComponent<Button>()->Tap();
  const Missions& job = *jobs().Job(1, 1);
  EXPECT_EQ(RowText(1, "_shipmentTitles"), job._shipMentTitle);
  EXPECT_EQ(jobs()._currMissionIndex, 1);
  EXPECT_EQ(TextOf("_destination"), job._destination);
  EXPECT_EQ(TextOf("_product"), job._product);
  EXPECT_EQ(TextOf("_distance"), job._distance);
  EXPECT_EQ(TextOf("_timetext"), job._time);
}

TEST_F(Board, ALockedRowCannotBeClicked) {
  OpenBoard(0);
  // Tap reports whether the button took the click. A refused tap must also leave the selected job
  // at 0.
  EXPECT_FALSE(Obj("missionButArray3").GetComponent<Button>()->Tap());
  EXPECT_EQ(jobs()._currMissionIndex, 0);

  // Picking an open row opens no locked row.
  ASSERT_TRUE(Obj("missionButArray1").GetComponent<Button>()->Tap());
  for (int locked : {2, 3, 4}) {
    EXPECT_FALSE(Row(locked).GetComponent<Button>()->interactable) << locked;
    EXPECT_FALSE(Row(locked).GetComponent<Button>()->Tap()) << locked;
  }
  EXPECT_EQ(jobs()._currMissionIndex, 1);
}

TEST_F(Board, ACityOutsideTheTableLeavesTheBoardAsItWas) {
  OpenBoard(0);
  // Index 9 has no entry in the table of four cities. The refresh and the row click are both
  // called with it, and the texts from OpenBoard(0) must survive without an error being logged.
  jobs()._currentCityNo = 9;
  pm().JobStatus();
  Row(0).OnClickFunction();
  EXPECT_EQ(TextOf("CityNameText"), "BUS STATION - Budapest");
  EXPECT_EQ(TextOf("CostText0"), "$1000");
  EXPECT_TRUE(ErrorLines().empty());
}

// Board arrays of uneven length and too few trailer pictures: each row fills what it has.
TEST_F(Board, AShortOrRaggedBoardFillsTheRowsItHas) {
  // The arrays are cut to different lengths before the board opens, so no single length can bound
  // the filling.
  pm().CostText.resize(4);
  pm().missionButArray.resize(3);
  pm().TrailerImage.resize(2);
  pm().TrailerSprite.resize(1);
  pm().CourierCompany.push_back(SceneKit::Label("CourierCompany5", pm().JobPanel.get()));  // a sixth row, no job
  OpenBoard(1);
  // Row 3 still has its cost label although the button array now ends at row 2. Each array is
  // limited by its own size.
  EXPECT_EQ(TextOf("CostText3"), "$" + Format::Float(jobs().Job(1, 3)->_cashPoints));
  EXPECT_EQ(TextOf("CourierCompany4"), jobs().Job(1, 4)->CouriorCity);
  EXPECT_EQ(TextOf("CourierCompany5"), "");
  EXPECT_EQ(TextOf("CityNameText"), "BUS STATION - Frankfurt");
  EXPECT_TRUE(ErrorLines().empty());
}

// The match is exact and case-sensitive: "Vienna" is kept, while "vienna" falls back to Budapest
// just as the unknown "Paris" does.
TEST_F(Board, CityNamesOutsideTheFourReadAsBudapest) {
  const std::pair<const char*, const char*> cases[] = {
      {"Vienna", "Vienna"}, {"Warsaw", "Warsaw"}, {"", "Budapest"}, {"vienna", "Budapest"}, {"Paris", "Budapest"}};
  auto* menu = GameObject::Create("Menu")->AddComponent<AdjustNameMenu>();
  for (const auto& [given, shown] : cases) {
    EXPECT_EQ(PlayManager::GetCurCityName(given), shown) << given;
    menu->all_city.push_back(GameObject::Create(given)->AddComponent<Text>());
    menu->all_city.back()->text = given;
  }
  // The menu corrects its labels during a frame, so they hold the given names until this runs.
  // Labels were added in case order, which lets index i address both lists.
  Frames(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(menu->all_city[i]->text, cases[i].second) << i;
}

}  // namespace
