/*
 * Puts the static state of the promo code back to known values before each test and builds a
 * catalogue object for the test to act on. SetUp loads the first of two empty scenes and runs one
 * frame, so a test starts in a running world. Catalogue creates its objects inside Build and fills
 * them with textures from Picture, which the fixture owns. Errors reads the log back, so a test
 * can count the steps that failed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "ads/promo/MoreGames.h"
#include "ads/promo/StartPromp.h"
#include "ads/promo/UISdkInterstitial.h"
#include "ads/publisher/PublisherSettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AndroidHost.h"
#include "platform/ui/Widgets.h"

// A fresh process with two empty scenes and a catalogue of promoted games with their pictures.
class PromoFixture : public TestWorld {
protected:
  static constexpr const char* kFourGames =
      "Harbour Crane\ncom.example.promo.one\nLift containers.\n"
      "Snow Plough\ncom.example.promo.two\nClear the pass.\n"
      "Ferry Pilot\ncom.example.promo.three\nDock in a storm.\n"
      "Night Taxi\ncom.example.promo.four\nFares after dark.\n";

  void SetUp() override {
    TestWorld::SetUp();
    // These fields are static, so a value left by one test would otherwise reach the next one in
    // the same process.
    MoreGames::count = 0;
    UISdkInterstitial::_index = 0;
    StartPromp::startupAdShown = false;
    StartPromp::startup = false;
    AndroidHost::Reset();
    PublisherSettings::Use({"play.google.com", "Vantrel+Games", "https://publisher.example/push", false});
    SceneManager::SetBuildTable({{"one", [] {}}, {"two", [] {}}});
    SceneManager::LoadScene(0);
    Frames(1);
  }

  Texture* Picture(const std::string& name) {
    // The vector owns the texture and callers get a raw pointer, which stays valid when the vector
    // grows because only the unique_ptr moves.
    pictures.push_back(std::make_unique<Texture>(name, 64, 64));
    return pictures.back().get();
  }

  // A catalogue with `pictures` icons and big pictures, and the three objects it shows and hides.
  MoreGames* Catalogue(const std::string& text, int pictureCount = 4, const char* name = "Promo") {
    MoreGames* games = nullptr;
    Build([&] {
      GameObject* root = GameObject::Create(name);
      games = root->AddComponent<MoreGames>();
      games->gameInfo = text;
      games->moreGameObj = GameObject::Create("MoreGamePage", root->transform());
      games->quitGameObj = GameObject::Create("QuitGame", root->transform());
      games->popAdObj = GameObject::Create("PopAd", root->transform());
      for (int i = 0; i < pictureCount; ++i) {
        games->icon_sprite.push_back(Picture("icon" + std::to_string(i)));
        games->big_sprite.push_back(Picture("big" + std::to_string(i)));
      }
    });
    return games;
  }

  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& e : Log::Entries())
      if (e.level == LogLevel::Error) out.push_back(e.text);
    return out;
  }

  std::vector<std::unique_ptr<Texture>> pictures;
};
