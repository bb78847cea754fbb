/*
 * Checks two small interface scripts: one raises a mask while any of three popups is set, the
 * other puts a random picture into a slot each time its object is enabled. The first works by
 * polling, so a frame must run after each change; the second answers `SetActive` directly, so its
 * tests run no frames of their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestWorld.h"
#include "game/core/PanelMask.h"
#include "game/core/RandomSelect.h"

namespace {

class PanelMaskUpdate : public TestWorld {};

TEST_F(PanelMaskUpdate, TheMaskIsUpExactlyWhileAPopupHasItsOwnFlagSet) {
  PanelMask* m = nullptr;
  GameObject *popad = nullptr, *more = nullptr, *quit = nullptr, *mask = nullptr, *hidden = nullptr;
  Build([&] {
    m = GameObject::Create("Mask")->AddComponent<PanelMask>();
    hidden = GameObject::Create("HiddenParent");
    popad = GameObject::Create("popad", hidden->transform());
    more = GameObject::Create("moreGame");
    quit = GameObject::Create("quitGame");
    mask = GameObject::Create("mask");
    m->popad = popad;
    m->moreGame = more;
    m->quitGame = quit;
    m->mask = mask;
  });
  // `popad` sits under this parent, so from here on it can be set but not visible. The second row
  // still expects the mask, which ties the rule to the popup's own flag and not to what is on
  // screen.
  hidden->SetActive(false);

  struct Row {
    bool popad, more, quit, mask;
  };
  for (const Row& r : {Row{false, false, false, false}, Row{true, false, false, true}, Row{false, true, false, true},
                       Row{false, false, true, true}, Row{true, true, true, true}}) {
    popad->SetActive(r.popad);
    more->SetActive(r.more);
    quit->SetActive(r.quit);
    Frames(1);
    EXPECT_EQ(mask->activeSelf(), r.mask) << r.popad << r.more << r.quit;
  }
}

TEST_F(PanelMaskUpdate, MissingPopupsCountAsDownAndAMissingMaskIsSkipped) {
  PanelMask* m = nullptr;
  GameObject* mask = nullptr;
  Build([&] {
    m = GameObject::Create("Mask")->AddComponent<PanelMask>();
    mask = GameObject::Create("mask");
    m->mask = mask;
  });
  Frames(1);
  EXPECT_FALSE(mask->activeSelf());
  m->mask = nullptr;
  Frames(1);
  // The log covers both frames: the one with three null popups and the one where the mask is null
  // as well.
  EXPECT_TRUE(Log::Entries().empty());
}

class RandomSelectEnable : public TestWorld {
protected:
  // May be called several times in one test: every call makes a new component that holds just its
  // own pictures, with names starting again at p0.
  RandomSelect* Make(int pictures) {
    RandomSelect* r = nullptr;
    Build([&] {
      GameObject* go = GameObject::Create("RandomSelect");
      r = go->AddComponent<RandomSelect>();
      r->ExitAd = GameObject::Create("ExitAd")->AddComponent<Image>();
      for (int i = 0; i < pictures; ++i) {
        sprites.push_back(std::make_unique<Sprite>("p" + std::to_string(i)));
        r->ExitAdImage.push_back(sprites.back().get());
      }
    });
    return r;
  }
  // Names of the pictures shown over many enablings.
  std::set<std::string> Picks(RandomSelect* r) {
    std::set<std::string> seen;
    // One draw proves little, but over 200 even draws among three pictures the chance of missing a
    // given one is below 1e-30, so the set shows what can be picked at all.
    for (int i = 0; i < 200; ++i) {
      // Switching off first matters, as enabling an object that is already on would not run the
      // script again.
      r->gameObject()->SetActive(false);
      r->gameObject()->SetActive(true);
      seen.insert(r->ExitAd->sprite->name);
    }
    return seen;
  }
  // Owns the pictures, while the components get plain pointers. Growing the vector moves the
  // owners but not the sprites, so pointers handed out by an earlier `Make` stay valid.
  std::vector<std::unique_ptr<Sprite>> sprites;
};

// With n pictures the draw covers 0 to n - 2: four give p0 to p2. A single picture is the special
// case, as that range would be empty and p0 is still expected.
TEST_F(RandomSelectEnable, TheLastPictureIsNeverPicked) {
  EXPECT_EQ(Picks(Make(2)), (std::set<std::string>{"p0"}));
  EXPECT_EQ(Picks(Make(4)), (std::set<std::string>{"p0", "p1", "p2"}));
  EXPECT_EQ(Picks(Make(1)), (std::set<std::string>{"p0"}));
}

TEST_F(RandomSelectEnable, WithoutPicturesTheSlotKeepsItsPicture) {
  RandomSelect* r = Make(0);
  Sprite kept("kept");
  r->ExitAd->sprite = &kept;
  // `Make` has already enabled the object once, so it goes off and on to run the script with the
  // kept picture in place.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  EXPECT_EQ(r->ExitAd->sprite.get(), &kept);
  EXPECT_TRUE(Log::Entries().empty());
}

}  // namespace
