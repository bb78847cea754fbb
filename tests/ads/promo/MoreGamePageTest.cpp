/*
 * Builds the page of promoted games by hand, lets it fill itself from a catalogue, and checks the
 * entries, the taps and the stored click flags. The page is filled in its first frame, so the
 * catalogue has to be there before that. An entry's name carries its index: a tap reads the number
 * behind the prefix and opens the package at that place in the catalogue. Exceptions from a frame
 * or from `World::Guard` are logged, and `Errors()` counts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromoFixture.h"
#include "ads/promo/UISdkMoreGame.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class MoreGamePage : public PromoFixture {
protected:
  // The page with `entries` entries named "Game0", "Game1", ..., each with its icon, title and
  // description, and the scene's own texts in them.
  void MakePage(int entries) {
    // One `Build` for everything, so the list of entries is complete before the page starts.
    Build([&] {
      page = GameObject::Create("MoreGamePage")->AddComponent<UISdkMoreGame>();
      for (int i = 0; i < entries; ++i) {
        GameObject* entry = GameObject::Create("Game" + std::to_string(i), page->transform());
        GameObject::Create("Icon", entry->transform())->AddComponent<RawImage>();
        GameObject::Create("Title", entry->transform())->AddComponent<Text>()->text = "scene title";
        GameObject::Create("Des", entry->transform())->AddComponent<Text>()->text = "scene text";
        page->allIconObj.push_back(entry);
      }
    });
  }
  GameObject& Entry(int i) { return *page->allIconObj.at(static_cast<std::size_t>(i)); }
  std::string Title(int i) { return Entry(i).transform()->Find("Title")->gameObject()->GetComponent<Text>()->text; }
  std::string Des(int i) { return Entry(i).transform()->Find("Des")->gameObject()->GetComponent<Text>()->text; }
  Texture* Icon(int i) { return Entry(i).transform()->Find("Icon")->gameObject()->GetComponent<RawImage>()->texture; }

  UISdkMoreGame* page = nullptr;
};

TEST_F(MoreGamePage, FillsOneEntryPerGameAndHidesTheRest) {
  Catalogue(kFourGames);
  // Two entries more than games: indexes 4 and 5 have nothing to show and must be hidden.
  MakePage(6);
  Frames(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Entry(i).activeSelf()) << i;
    EXPECT_EQ(Icon(i)->name, "icon" + std::to_string(i));
  }
  EXPECT_EQ(Title(3), "Night Taxi");
  EXPECT_EQ(Des(3), "Fares after dark.");
  EXPECT_FALSE(Entry(4).activeSelf());
  EXPECT_FALSE(Entry(5).activeSelf());
  EXPECT_TRUE(page->IsInvoking("UpdateBanner"));
  EXPECT_TRUE(page->IsInvoking("CheckDot"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MoreGamePage, MoreGamesThanEntriesListsOnlyTheFirst) {
  Catalogue(kFourGames);
  MakePage(2);
  Frames(1);
  EXPECT_EQ(Title(1), "Snow Plough");
  // The surplus games are left out before their entries are asked for, so nothing runs past the
  // end of the list.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MoreGamePage, ABrokenCatalogueHidesEveryEntry) {
  // Two lines are too few for a game, which takes three, so the count is zero and all entries
  // count as surplus.
  Catalogue("A\ncom.a.one");
  MakePage(3);
  Frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Entry(i).activeSelf()) << i;
}

TEST_F(MoreGamePage, FillingStopsAtTheFirstEntryItCannotFill) {
  MoreGames* games = Catalogue(kFourGames);
  // Four titles remain but just two descriptions, so entry 2 fails at its third step, after icon
  // and title.
  games->moregame_des.resize(2);
  MakePage(6);
  Frames(1);
  EXPECT_EQ(Des(1), "Clear the pass.");
  // Entry 2 got its icon and title before its description failed; the rest keep the scene's.
  EXPECT_EQ(Title(2), "Ferry Pilot");
  EXPECT_EQ(Des(2), "scene text");
  EXPECT_EQ(Title(3), "scene title");
  // Hiding comes after filling. The exception ends the start first, so a surplus entry stays
  // visible.
  EXPECT_TRUE(Entry(5).activeSelf());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(MoreGamePage, AnEntryWithoutItsChildStopsTheFilling) {
  Catalogue(kFourGames);
  MakePage(3);
  // Destroyed at once, not at the end of a frame, so the child is gone when the page fills itself.
  Object::DestroyImmediate(Entry(1).transform()->Find("Title")->gameObject());
  Frames(1);
  EXPECT_EQ(Title(0), "Harbour Crane");
  // The icon is set before the title is looked up, so entry 1 has its picture although it then
  // fails.
  EXPECT_EQ(Icon(1)->name, "icon1");
  EXPECT_EQ(Title(2), "scene title");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(MoreGamePage, TitlesAndDescriptionsAreShownAsTheyStandWithoutMarkup) {
  Catalogue("<b>Bold</b> & <color=red>Co</color>\ncom.a.one\n<size=90>Big</size> {0} %s\n");
  MakePage(1);
  Frames(1);
  EXPECT_EQ(Title(0), "<b>Bold</b> & <color=red>Co</color>");
  EXPECT_EQ(Des(0), "<size=90>Big</size> {0} %s");
}

TEST_F(MoreGamePage, TappingTheFirstThreeEntriesSetsTheirFlagsAndEndsThePopupOffer) {
  MoreGames* games = Catalogue(kFourGames);
  MakePage(4);
  Frames(1);
  // The order does not matter for the flags, but it puts the third game's address first in the
  // list of opened pages.
  for (int i : {2, 0, 1}) page->ClickIconURL(&Entry(i));
  EXPECT_EQ(Application::openedUrls().front(), "https://play.google.com/store/apps/details?id=com.example.promo.three");
  // The flag is the index plus one, so a stored 0 cannot be mistaken for a tapped first entry.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayerPrefs::GetInt("url_" + std::to_string(i)), i + 1);
  games->ShowLocalAd();
  EXPECT_FALSE(games->popAdObj->activeSelf());
}

TEST_F(MoreGamePage, WithADroppedPackageTapsOpenTheNextEntrysGameAndTheLastOpensNothing) {
  // The fifth line holds no "com." and is left out of the packages, which leaves three titles but
  // two packages. Entry 1 shows "B" and opens package 1, `com.c.three`; index 2 is past the end
  // and throws.
  Catalogue("A\ncom.a.one\nDa\nB\nno package\nDb\nC\ncom.c.three\nDc\n");
  MakePage(3);
  Frames(1);
  EXPECT_EQ(Title(1), "B");
  page->ClickIconURL(&Entry(1));
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.c.three"});
  World::Guard(page, "tap", [&] { page->ClickIconURL(&Entry(2)); });
  EXPECT_EQ(Application::openedUrls().size(), 1u);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(MoreGamePage, BannerEntriesSkipSixCharacters) {
  Catalogue(kFourGames);
  MakePage(1);
  GameObject* banner = nullptr;
  // Six characters are passed over in "Banner3", leaving 3, the fourth game. Flags exist for
  // indexes 0 to 2, so none is stored.
  Build([&] { banner = GameObject::Create("Banner3"); });
  page->ClickBannerURL(banner);
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.promo.four"});
  EXPECT_FALSE(PlayerPrefs::HasKey("url_3"));
  page->OnBtnCloseClick();
}

struct NameRow {
  const char* name;
  // Number of characters passed over at the front of the name, whatever they are.
  int skip;
  bool ok;
  // Read only when `ok` is set; the refused rows hold a 0 without meaning.
  int index;
};

// Makes a failing row print its name; gtest would otherwise print the bytes of the struct.
void PrintTo(const NameRow& c, std::ostream* os) { *os << c.name; }

class IndexInName : public PromoFixture, public ::testing::WithParamInterface<NameRow> {};

TEST_P(IndexInName, IsASignAndDigitsAfterThePrefixOrNothing) {
  const NameRow& row = GetParam();
  GameObject* entry = nullptr;
  Build([&] { entry = GameObject::Create(row.name); });
  if (row.ok) {
    EXPECT_EQ(UISdkMoreGame::IndexInName(entry, static_cast<std::size_t>(row.skip)), row.index);
  } else {
    EXPECT_THROW(UISdkMoreGame::IndexInName(entry, static_cast<std::size_t>(row.skip)), std::invalid_argument);
  }
}

// Leading zeros are fine: "Banner007" gives 7. A negative index passes here and is refused later,
// when the package is fetched. Spaces, a second sign, a sign without digits and a number too large
// for an `int` are refused, as is "Game0" with a skip of 6, being only five characters long.
INSTANTIATE_TEST_SUITE_P(Names, IndexInName,
                         ::testing::Values(NameRow{"Game0", 4, true, 0}, NameRow{"Game12", 4, true, 12},
                                           NameRow{"Game-1", 4, true, -1}, NameRow{"Game+2", 4, true, 2},
                                           NameRow{"Banner007", 6, true, 7}, NameRow{"Gam", 4, false, 0},
                                           NameRow{"Game", 4, false, 0}, NameRow{"Gamex", 4, false, 0},
                                           NameRow{"Game1x", 4, false, 0}, NameRow{"Game 1", 4, false, 0},
                                           NameRow{"Game1 ", 4, false, 0}, NameRow{"Game+-1", 4, false, 0},
                                           NameRow{"Game-", 4, false, 0}, NameRow{"Game99999999999", 4, false, 0},
                                           NameRow{"Game0", 6, false, 0}));

TEST_F(MoreGamePage, ATapOnAnEntryWithoutAnIndexOpensAndStoresNothing) {
  Catalogue(kFourGames);
  MakePage(1);
  GameObject* odd = nullptr;
  Build([&] { odd = GameObject::Create("Gamex"); });
  World::Guard(page, "tap", [&] { page->ClickIconURL(odd); });
  // A null entry ends the tap with a logged error as well, hence two errors in all.
  World::Guard(page, "tap", [&] { page->ClickIconURL(nullptr); });
  EXPECT_TRUE(Application::openedUrls().empty());
  EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
