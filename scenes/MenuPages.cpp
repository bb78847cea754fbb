#include "scenes/MenuPages.h"

#include <map>
#include <memory>
#include <string>

#include "game/audio/SetSound.h"
#include "game/audio/SoundManager.h"
#include "game/core/PlayManager.h"
#include "game/core/RandomSelect.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/tween/Tween.h"
#include "scenes/HideWhenPlayedBack.h"
#include "scenes/SceneKit.h"

namespace {

using Kind = SceneCore::Kind;

// Every page tween runs on unscaled time, so pages move over a paused game.
constexpr float kFadeSeconds = 0.5f;
constexpr float kDimSeconds = 0.25f;
constexpr float kPageSeconds = 0.3f;
constexpr float kDimAlpha = 0.6f;
// Pages slide in from below the 720-unit reference screen.
constexpr glm::vec3 kBelowScreen{0.0f, -720.0f, 0.0f};

Tween* MakeTween(GameObject* go, TweenProperty property, const glm::vec3& from, const glm::vec3& to, float seconds) {
  auto* tween = go->AddComponent<Tween>(property);
  tween->from = from;
  tween->to = to;
  tween->SetDuration(seconds);
  tween->ignoreTimeScale = true;
  return tween;
}

// A page that slides up into place; it sits where it ends.
Tween* SlidingPage(const std::string& name, GameObject* parent, bool active = true) {
  GameObject* page = SceneKit::Node(name, parent, active);
  page->AddComponent<RectTransform>()->Stretch();
  return MakeTween(page, TweenProperty::LocalPosition, kBelowScreen, glm::vec3(0.0f), kPageSeconds);
}

// A full-screen picture whose alpha the tween moves; it lets taps through.
Tween* Fade(const std::string& name, GameObject* parent, bool active, float from, float to, float seconds) {
  Image* image = SceneKit::Picture(name, parent, SceneKit::Art("fade_black"));
  image->GetComponent<RectTransform>()->Stretch();
  if (!active) image->gameObject()->SetActive(false);
  return MakeTween(image->gameObject(), TweenProperty::Alpha, glm::vec3(from), glm::vec3(to), seconds);
}

// Sounds live for the whole process, like the pictures.
AudioClip* Clip(const std::string& name, float seconds) {
  static std::map<std::string, std::unique_ptr<AudioClip>> library;
  auto& clip = library[name];
  if (!clip) clip = std::make_unique<AudioClip>(name, seconds);
  return clip.get();
}

AudioSource* Source(const std::string& name, GameObject* parent, AudioClip* clip, bool music) {
  auto* source = SceneKit::Node(name, parent)->AddComponent<AudioSource>();
  source->clip = clip;
  source->playOnAwake = music;
  source->loop = music;
  return source;
}

Slider* VolumeSlider(const std::string& name, GameObject* parent) {
  GameObject* go = SceneKit::Node(name, parent);
  go->AddComponent<RectTransform>();
  auto* slider = go->AddComponent<Slider>();
  slider->SetRange(0.0f, 1.0f);
  slider->SetValueWithoutNotify(1.0f);
  return slider;
}

}  // namespace

// The full-screen fade (revealing the scene at start), the preview's reverse fade and the dim
// behind the settings page, the store and the exit menu.
void MenuPages::BuildFades(SceneCore& core) {
  UIAnimation& pages = *core.pages;

  pages.FadePanel = Fade("FadePanel", core.canvas, true, 1.0f, 0.0f, kFadeSeconds);
  pages.FadePanel->hasOnComplete = true;

  pages.FadePanelReverce = Fade("FadePanelReverce", core.canvas, false, 0.0f, 1.0f, kFadeSeconds);
  pages.FadePanelReverce->hasOnComplete = true;

  // Flagged, so the exit menu pauses the driving scene; once played back after closing the store
  // it switches itself off.
  Tween* dim = Fade("FadeSettingPanel", core.canvas, false, 0.0f, kDimAlpha, kDimSeconds);
  dim->hasOnComplete = true;
  dim->onRewind.emplace();
  dim->onRewind->AddPersistentCall(&pages, "OnStoreToGarage");
  pages.FadeSettingPanel = dim;
  // The dim takes the taps meant for the pages and the HUD under it.
  dim->GetComponent<Image>()->raycastTarget = true;
}

namespace {

// The groups on the panels they belong to; the home page is a banner of its own, since the
// pick-up plays it away in the driving scene and nothing brings it back.
void BuildGroups(SceneCore& core, Kind kind) {
  PlayManager& pm = *core.manager;
  UIAnimation& pages = *core.pages;

  pages.HomePage.push_back(SlidingPage("HomePage0", core.canvas));
  pages.Store.push_back(SlidingPage("Store0", pm.StorePanel.get()));
  pages.SettingsPage.push_back(SlidingPage("SettingsPage0", pm.SettingPanel.get()));
  SceneKit::Backdrop(pages.SettingsPage.front()->gameObject());

  // The info page pops up on its own panel.
  pages.InfoPanel = MakeTween(pm.InfoPanel.get(), TweenProperty::LocalScale, glm::vec3(0.8f), glm::vec3(1.0f),
                              kPageSeconds);

  // When the map page has played back (map to store), the map panel and the fade go.
  if (kind == Kind::Home) {
    Tween* map = SlidingPage("CityMap0", pm.CityMapPanel.get());
    map->onRewind.emplace();
    map->onRewind->AddPersistentCall(&pages, "OnMapToGarage");
    pages.CityMap.push_back(map);
  }

  // The first job-page tween is unflagged, or the board would close as it opens.
  if (kind == Kind::PlayOne) {
    pages.JobPage.push_back(SlidingPage("JobPage0", pm.JobPanel.get()));
    pages.JobCompletePage.push_back(SlidingPage("JobCompletePage0", pm.CompletePanel.get()));
  }
}

// The exit menu: not under ExitPanel, which the back key never shows; it switches itself off
// once it has played back.
void BuildExitMenu(SceneCore& core) {
  PlayManager& pm = *core.manager;
  UIAnimation& pages = *core.pages;

  Tween* menu = SlidingPage("ExitMenu0", core.canvas, false);
  GameObject* page = menu->gameObject();
  SceneKit::Backdrop(page);
  page->AddComponent<HideWhenPlayedBack>();
  pages.ExitMenu.push_back(menu);

  // Three backgrounds, one drawn at a time.
  pages.BgImg1 = SceneKit::Picture("BgImg1", page, SceneKit::Art("exit_bg_1"))->gameObject();
  pages.BgImg2 = SceneKit::Picture("BgImg2", page, SceneKit::Art("exit_bg_2"))->gameObject();
  pages.BgImg3 = SceneKit::Picture("BgImg3", page, SceneKit::Art("exit_bg_3"))->gameObject();
  pages.BgImg2->SetActive(false);
  pages.BgImg3->SetActive(false);

  // A random promo picture, and the way back to the game.
  GameObject* promo = SceneKit::Node("RandomSelect", page);
  auto* random = promo->AddComponent<RandomSelect>();
  random->ExitAd = SceneKit::Picture("ExitAd", promo);
  for (const char* art : {"exit_promo_0", "exit_promo_1", "exit_promo_2"})
    random->ExitAdImage.push_back(SceneKit::Art(art));
  SceneKit::Arrange({SceneKit::ButtonFor(page, &pm, "ExitToGame")}, 1, {0.5f, 0.3f});
}

// The settings page's volume sliders and the sources they set: every scene has music and an
// effects source, so both volumes are kept from any scene.
void BuildSound(SceneCore& core) {
  PlayManager& pm = *core.manager;
  GameObject* page = core.pages->SettingsPage.front()->gameObject();
  pm.EffectSlider = VolumeSlider("EffectSlider", page);
  pm.MusicSlider = VolumeSlider("MusicSlider", page);

  GameObject* sound = SceneKit::Node("SoundManager");
  auto* manager = sound->AddComponent<SoundManager>();
  manager->Horn = Source("Horn", sound, Clip("horn", 1.2f), false);
  manager->BGMusic = Source("BGMusic", sound, Clip("music", 120.0f), true);
  sound->AddComponent<SetSound>()->soundmanager = manager;

  // Music on or off from the next scene on: it flips the play-at-start flag only.
  SceneKit::ButtonFor(page, manager, "PlayMusic");

  // Sliders and the music switch in the middle, clear of the settings panel's own buttons above
  // and the pause bar below.
  SceneKit::Rect(pm.EffectSlider->gameObject())->Place({0.5f, 0.5f}, {400.0f, 40.0f}, {0.0f, 50.0f});
  SceneKit::Rect(pm.MusicSlider->gameObject())->Place({0.5f, 0.5f}, {400.0f, 40.0f}, {0.0f, 0.0f});
  SceneKit::Arrange(SceneKit::ButtonsOn(page), 1, {0.5f, 0.36f});
}

// Buttons for the page operations no code calls, on the pages a player sees them.
void BuildButtons(SceneCore& core, Kind kind) {
  PlayManager& pm = *core.manager;
  UIAnimation* pages = core.pages;
  GameObject* store = pages->Store.front()->gameObject();

  switch (kind) {
    case Kind::Garage: {
      GameObject* home = pm.HomeGarage.get();
      for (const char* op : {"GarageToStore", "GarageToSettings", "ExitOnButton"}) SceneKit::ButtonFor(home, pages, op);
      SceneKit::ButtonFor(store, pages, "StoreToGarage");
      SceneKit::ButtonFor(pm.SettingPanel.get(), pages, "SettingsToGarage");

      // The info page replays itself, fades home, or restarts every page and shows the menu again.
      GameObject* info = pm.InfoPanel.get();
      SceneKit::ButtonFor(info, pages, "InfoActive");
      SceneKit::ButtonFor(info, pages, "PageToHome");
      SceneKit::ButtonFor(info, pages, "DoReset")->onClick.AddCall(&pm, "PanelSettings", 0);
      break;
    }
    case Kind::Home: {
      GameObject* header = pm.ProfileTopPanel.get();
      for (const char* op : {"GarageToStore", "GarageToSettings", "ExitOnButton"}) SceneKit::ButtonFor(header, pages, op);
      SceneKit::ButtonFor(store, pages, "StoreToGarage");
      SceneKit::ButtonFor(pm.SettingPanel.get(), pages, "SettingsToGarage");
      break;
    }
    case Kind::PlayOne: {
      // The HUD pauses through the settings page; its resume is the settings page's ExitToGame.
      GameObject* hud = pm.PlayPanel.get();
      for (const char* op : {"GarageToSettings", "ExitOnButton"}) SceneKit::ButtonFor(hud, pages, op);
      break;
    }
  }
}

}  // namespace

void MenuPages::Build(SceneCore& core, SceneCore::Kind kind) {
  BuildGroups(core, kind);
  BuildExitMenu(core);
  BuildSound(core);
  BuildButtons(core, kind);
}
