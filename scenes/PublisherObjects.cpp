#include "scenes/PublisherObjects.h"

#include <string>

#include "ads/promo/Exit_Ads.h"
#include "ads/promo/Sprite_Saver.h"
#include "ads/publisher/DravoSdk.h"
#include "ads/publisher/PublisherSettings.h"
#include "ads/publisher/QuitGameNormal.h"
#include "ads/publisher/RateMoreGame.h"
#include "game/core/PlayManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "scenes/CrossPromo.h"
#include "scenes/SceneKit.h"

namespace {

// Over every scene's canvas, the loading screen included, in this scene and the later ones.
constexpr int kDialogOrder = 10;

void BuildBridge(const PublisherSettings& settings) {
  auto* sdk = SceneKit::Node("DravoSdk")->AddComponent<DravoSdk>();
  sdk->pre_url = settings.DeveloperPagePrefix();
  sdk->developerId = settings.developerId;
  sdk->moregameObj = CrossPromo::Template();
}

// The dialog lies on a root of its own, since it is kept across loads.
void BuildQuitDialog() {
  GameObject* root = SceneKit::Node("QuitGameNormal");
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<Canvas>()->sortingOrder = kDialogOrder;
  auto* quit = root->AddComponent<QuitGameNormal>();

  GameObject* dialog = SceneKit::Node("quitgameObj", root, false);
  dialog->AddComponent<RectTransform>()->Stretch();
  SceneKit::Backdrop(dialog);
  SceneKit::Label("QuitText", dialog, "Do you want to quit the game?");
  std::vector<Button*> buttons;
  for (const char* op : {"UnShowUI", "RateApp", "MoreGame", "QuitGame"})
    buttons.push_back(SceneKit::ButtonFor(dialog, quit, op));
  // The game's own "QuitGameButton" is on the garage menu.
  buttons.back()->gameObject()->name = "QuitButton";
  SceneKit::Arrange(buttons, 4, {0.5f, 0.4f});
  quit->quitgameObj = dialog;
}

void BuildPictureHolder(const PublisherSettings& settings) {
  auto* holder = SceneKit::Node("Sprite_Saver")->AddComponent<Sprite_Saver>();
  holder->s1 = SceneKit::Art("exit_picture_0");
  holder->s2 = SceneKit::Art("exit_picture_1");
  holder->s3 = SceneKit::Art("exit_picture_2");
  holder->s1Link = settings.DetailsPagePrefix() + "com.example.promo.one";
  holder->s2Link = settings.DetailsPagePrefix() + "com.example.promo.two";
  holder->s3Link = settings.DetailsPagePrefix() + "com.example.promo.three";
}

// Three picture slots along the top of the exit menu, and the post when it first opens.
void BuildExitPictures(SceneCore& core, const PublisherSettings& settings) {
  GameObject* page = core.pages->ExitMenu.front()->gameObject();
  auto* ads = page->AddComponent<Exit_Ads>();
  Image* slots[3];
  for (int i = 0; i < 3; ++i) {
    slots[i] = SceneKit::Picture("adsImg" + std::to_string(i + 1), page);
    SceneKit::Rect(slots[i]->gameObject())->Place({0.25f + 0.25f * static_cast<float>(i), 0.85f}, {200.0f, 120.0f});
  }
  ads->adsImg1 = slots[0];
  ads->adsImg2 = slots[1];
  ads->adsImg3 = slots[2];
  ads->phpURLUserData = settings.userDataEndpoint;
  ads->insecureEndpoint = settings.insecureEndpoint;
}

}  // namespace

void PublisherObjects::Build(SceneCore& core, SceneCore::Kind kind) {
  const PublisherSettings& settings = PublisherSettings::Current();
  BuildBridge(settings);
  BuildQuitDialog();
  BuildPictureHolder(settings);
  BuildExitPictures(core, settings);

  auto* backKey = SceneKit::Node("RateMoreGame")->AddComponent<RateMoreGame>();
  // The menu's own rate and more-games buttons.
  if (kind == SceneCore::Kind::Garage) {
    SceneKit::ButtonFor(core.manager->HomeGarage.get(), backKey, "RateUs");
    SceneKit::ButtonFor(core.manager->HomeGarage.get(), backKey, "OpenMoreGame");
  }
}
