/*
 * Checks the one catalogue of promoted games: how its text becomes titles, packages and
 * descriptions, which store pages open, and how long the popup is offered. `Catalogue()` returns
 * with the lists already read, while the popup, page and quit object are hidden by the start in
 * the following frame. Opening one of the first three games stores its index plus one under "url_"
 * and the index, and the popup ends once all three flags are positive. `World::Guard` stands in
 * for a button press, so a call that throws leaves one entry in `Errors()`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromoFixture.h"
#include "ads/publisher/DravoSdk.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Texts = std::vector<std::string>;

// ---- reading the catalogue

struct CatalogueRow {
  // Label of the row, printed by `PrintTo` when it fails.
  const char* what;
  const char* text;
  Texts titles;
  Texts packages;
  Texts descriptions;
  // How many times the one error message is expected.
  int errors;
};

void PrintTo(const CatalogueRow& row, std::ostream* os) { *os << row.what; }

class ReadsTheCatalogue : public PromoFixture, public ::testing::WithParamInterface<CatalogueRow> {};

TEST_P(ReadsTheCatalogue, IntoItsThreeListsByLineNumber) {
  const CatalogueRow& row = GetParam();
  MoreGames* games = Catalogue(row.text);
  EXPECT_EQ(games->moregame_titles, row.titles);
  EXPECT_EQ(games->moregame_url, row.packages);
  EXPECT_EQ(games->moregame_des, row.descriptions);
  // The count follows the titles, so it can be higher than the number of packages.
  EXPECT_EQ(MoreGames::count, static_cast<int>(row.titles.size()));
  EXPECT_EQ(Errors(), Texts(static_cast<std::size_t>(row.errors), "contents has error."));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, ReadsTheCatalogue,
    ::testing::Values(
        CatalogueRow{"two entries with a line feed at the end", "A\ncom.a.one\nDa\nB\ncom.b.two\nDb\n",
                     {"A", "B"}, {"com.a.one", "com.b.two"}, {"Da", "Db"}, 0},
        // The empty fourth line keeps its number, so the second entry is read one step off.
        CatalogueRow{"seven lines with an empty one", "A\ncom.a.one\nDa\n\nB\ncom.b.two\nDb",
                     {"A", "Db"}, {"com.a.one"}, {"Da", "com.b.two"}, 0},
        CatalogueRow{"seven lines whose shifted title holds com.", "A\ncom.a.one\nDa\n\nB com.\ncom.b.two\nDb",
                     {"A", "Db"}, {"com.a.one", "B com."}, {"Da", "com.b.two"}, 0},
        CatalogueRow{"two lines", "A\ncom.a.one", {}, {}, {}, 2},
        CatalogueRow{"two lines, one empty", "\ncom.a.one", {}, {}, {}, 1},
        CatalogueRow{"nothing at all", "", {}, {}, {}, 0},
        CatalogueRow{"three lines without a package", "A\nnot a package\nDa", {"A"}, {}, {"Da"}, 0},
        CatalogueRow{"carriage returns and line feeds", "A\r\ncom.a.one\r\nDa\r\n", {"A\r"}, {"com.a.one\r"},
                     {"Da\r"}, 0}));

// ---- the one catalogue of the process

TEST_F(PromoFixture, ADuplicateInALaterSceneSetsTheCountButLeavesTheFirstCatalogue) {
  MoreGames* first = Catalogue(kFourGames);
  Frames(1);
  EXPECT_EQ(MoreGames::count, 4);

  SceneManager::LoadScene(1);
  Frames(1);
  MoreGames* second = Catalogue("X\ncom.x.one\nDx\n", 1, "Promo2");
  // The duplicate reads its own text before it goes, and the count is shared by the process. The
  // lists belong to the object, so the first one still has its four titles.
  EXPECT_EQ(MoreGames::count, 1);
  EXPECT_TRUE(second->IsDestroying());
  Frames(1);

  EXPECT_EQ(MoreGames::Instance(), first);
  EXPECT_EQ(first->moregame_titles.size(), 4u);
  EXPECT_FALSE(first->popAdObj->activeSelf());  // hidden at its start, not again by the duplicate
}

TEST_F(PromoFixture, StartHidesThePopupThePageAndTheQuitObject) {
  MoreGames* games = Catalogue(kFourGames);
  // Still visible here: the hiding belongs to the start, not to the creation.
  EXPECT_TRUE(games->popAdObj->activeSelf());
  Frames(1);
  EXPECT_FALSE(games->moreGameObj->activeSelf());
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  EXPECT_FALSE(games->popAdObj->activeSelf());
}

TEST_F(PromoFixture, InstanceFindsAnActiveCatalogueWhenNoneIsRegistered) {
  EXPECT_EQ(MoreGames::Instance(), nullptr);
  MoreGames* games = Catalogue(kFourGames);
  // Clears the registration while the object lives on, so the next call has to find it in the
  // scene.
  MoreGames::_instance = nullptr;
  EXPECT_EQ(MoreGames::Instance(), games);
}

// ---- opening promoted games and their click flags

TEST_F(PromoFixture, OpeningAGameOpensItsStorePageAndFlagsOnlyTheFirstThree) {
  MoreGames* games = Catalogue(kFourGames);
  Frames(1);
  games->ClickUrl(1);
  games->ClickSpecialUrl(3);
  EXPECT_EQ(Application::openedUrls(),
            Texts({"https://play.google.com/store/apps/details?id=com.example.promo.two",
                   "https://play.google.com/store/apps/details?id=com.example.promo.four"}));
  // The default of -5 could not be taken for a stored flag, so the 2 must have been written.
  EXPECT_EQ(PlayerPrefs::GetInt("url_1", -5), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("url_3"));

  // Saving a flag directly for an index outside 0 to 2 is ignored without an error.
  games->SaveClickUrlIdx(3);
  games->SaveClickUrlIdx(-1);
  EXPECT_FALSE(PlayerPrefs::HasKey("url_3"));
  EXPECT_FALSE(PlayerPrefs::HasKey("url_-1"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PromoFixture, APackageOutsideTheListOrNotOfTheAndroidFormOpensNothingAndStoresNothing) {
  // The last three package lines all contain "com.", so they enter the list under their own
  // indexes and are refused only when they are opened.
  MoreGames* games = Catalogue(
      "A\ncom.a.one\nDa\n"
      "B\nx&id=com.evil\nDb\n"
      "C\ncom.a/../b\nDc\n"
      "D\nhttps://com.evil.example/x\nDd\n");
  Frames(1);
  // -1 and 4 lie outside the list of four; 1 to 3 are inside it but have a form that is refused.
  for (int idx : {-1, 1, 2, 3, 4}) {
    Log::Clear();
    World::Guard(games, "tap", [&] { games->ClickUrl(idx); });
    EXPECT_EQ(Errors().size(), 1u) << idx;
  }
  EXPECT_TRUE(Application::openedUrls().empty());
  // The flag is written after the address has been accepted, so a refused game does not count as
  // tapped.
  for (const char* key : {"url_0", "url_1", "url_2"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PromoFixture, ACarriageReturnInAPackageIsKeptPercentEncodedAtTheEndOfItsAddress) {
  MoreGames* games = Catalogue("A\r\ncom.a.one\r\nDa\r\n");
  Frames(1);
  games->ClickUrl(0);
  EXPECT_EQ(Application::openedUrls(), Texts({"https://play.google.com/store/apps/details?id=com.a.one%0D"}));
  EXPECT_EQ(PlayerPrefs::GetInt("url_0"), 1);
}

TEST_F(PromoFixture, ThreeLinesWithoutAPackageCountOneGameThatOpensNothing) {
  MoreGames* games = Catalogue("A\nnot a package\nDa");
  Frames(1);
  EXPECT_EQ(MoreGames::count, 1);
  // One title but an empty package list, so index 0 is already out of range.
  World::Guard(games, "tap", [&] { games->ClickUrl(0); });
  EXPECT_TRUE(Application::openedUrls().empty());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PromoFixture, ThePopupIsOfferedUntilTheFirstThreeGamesWereOpenedInAnyOrderAndRun) {
  MoreGames* games = Catalogue(kFourGames);
  Frames(1);
  // Made visible first, to show that offering the popup hides the quit object.
  games->quitGameObj->SetActive(true);
  games->ShowLocalAd();
  EXPECT_TRUE(games->popAdObj->activeSelf());
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  games->ClosePopAd();
  EXPECT_FALSE(games->popAdObj->activeSelf());

  // Stored by earlier runs: a flag of any positive value counts, a missing or zero one does not.
  PlayerPrefs::SetInt("url_2", 3);
  PlayerPrefs::SetInt("url_0", 0);
  // The flags are now 0, 2 and 3. The zero still counts as not tapped, until the next click on
  // game 0 turns it into 1.
  games->ClickUrl(1);
  EXPECT_FALSE(games->AllClickUrl());
  games->ClickUrl(0);
  EXPECT_TRUE(games->AllClickUrl());

  // With all flags set the offer does nothing at all, so the page stays as it was.
  games->moreGameObj->SetActive(true);
  games->ShowLocalAd();
  EXPECT_FALSE(games->popAdObj->activeSelf());
  EXPECT_TRUE(games->moreGameObj->activeSelf());
}

TEST_F(PromoFixture, GettersOutsideTheirListsEndTheCallThatAsked) {
  // Two pictures for four games: index 1 is the last valid one for pictures and 3 for texts. Index
  // 4 is just past the end of the titles.
  MoreGames* games = Catalogue(kFourGames, 2);
  EXPECT_EQ(games->GetBannerIconTexture(1)->name, "icon1");
  EXPECT_EQ(games->GetBannerTexture(1)->name, "big1");
  EXPECT_EQ(games->GetMoreGameDes(3), "Fares after dark.");
  EXPECT_THROW(games->GetNormalIconTexture(2), std::out_of_range);
  EXPECT_THROW(games->GetBannerTitle(4), std::out_of_range);
  EXPECT_THROW(games->GetMoreGameTitle(-1), std::out_of_range);
}

// ---- the other buttons

TEST_F(PromoFixture, TheQuitObjectClosesTheAppQuitsAndTheDownloadButtonsOnlyLog) {
  MoreGames* games = Catalogue(kFourGames);
  Frames(1);
  games->quitGameObj->SetActive(true);
  games->CloseQuitGame();
  EXPECT_FALSE(games->quitGameObj->activeSelf());
  games->moreGameObj->SetActive(true);
  games->CloseMoreGames();
  EXPECT_TRUE(games->moreGameObj->activeSelf());
  games->DownloadForFree();
  games->DownGame();
  EXPECT_TRUE(Logged("download for free!"));
  EXPECT_TRUE(Logged("download game!"));
  // Asked before `CloseApp`, so that the request to quit found afterwards can come from that call
  // alone.
  EXPECT_FALSE(Application::quitRequested());
  games->CloseApp();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PromoFixture, TheRateButtonOpensTheRunningAppsStorePageOnAndroidOnly) {
  MoreGames* games = Catalogue(kFourGames);
  AndroidHost::SetPlatform(RuntimePlatform::LinuxPlayer);
  games->RateApp();
  EXPECT_TRUE(Application::openedUrls().empty());
  AndroidHost::SetPlatform(RuntimePlatform::Android);
  games->RateApp();
  // The package is the one the host reports for the running app, not one from the catalogue.
  EXPECT_EQ(Application::openedUrls(), Texts({"https://play.google.com/store/apps/details?id=" + AndroidHost::packageName}));
}

TEST_F(PromoFixture, TheMoreGamesButtonsOpenTheDevelopersPageThroughTheBridge) {
  MoreGames* games = Catalogue(kFourGames);
  games->OpenMoreGames();  // no bridge: skipped
  EXPECT_TRUE(Application::openedUrls().empty());
  Build([] {
    auto* sdk = GameObject::Create("Bridge")->AddComponent<DravoSdk>();
    // The bridge joins this prefix and the developer id as they stand, so the plus sign stays a
    // plus sign in the address.
    sdk->pre_url = "https://play.google.com/store/apps/developer?id=";
    sdk->developerId = "Vantrel+Games";
  });
  games->OpenMoreGames();
  games->OpenMoreGamesFromQuit();
  games->OpenQuitGame();
  EXPECT_EQ(Application::openedUrls(), Texts(3, "https://play.google.com/store/apps/developer?id=Vantrel+Games"));
}

TEST_F(PromoFixture, AStorePageIsHttpsOnTheStoreHostWithThePackagePercentEncoded) {
  EXPECT_EQ(MoreGames::StorePage("com.example.promo_2"), "https://play.google.com/store/apps/details?id=com.example.promo_2");
  // A single carriage return at the end is let through and encoded, which is what catalogues with
  // two-character line ends need. Two of them, or a line feed, are refused.
  EXPECT_EQ(MoreGames::StorePage("com.a\r"), "https://play.google.com/store/apps/details?id=com.a%0D");
  // A name needs at least two parts separated by dots, each beginning with a letter. A refused
  // name gives an empty result and not an exception; callers decide what to do with it.
  for (const char* bad : {"com", "com.", ".com.a", "com..a", "com.1a", "1com.a", "com.a\r\r", "com.a\n", "com.a b",
                          "com.a?x=1", "com.a#b", "com.a%2F", ""})
    EXPECT_EQ(MoreGames::StorePage(bad), std::nullopt) << bad;
}

}  // namespace
