/*
 * Builds the interface that promotes other games, in two separate sets. The first is a prefab
 * whose builder loads the catalogue text, registers an icon and a big picture per entry with the
 * component on the root, and then makes the dim, the popup, the more-games page and the quit
 * object under that root. Their buttons call that component, so it is created first. The second
 * set, a splash and a sliding card, goes on a menu's own canvas. Promo pictures come from one
 * library keyed by name.
 */
#include "scenes/CrossPromo.h"

#include <map>
#include <memory>

#include "ads/promo/MoreGames.h"
#include "ads/promo/StartPromp.h"
#include "ads/promo/UISdkInterstitial.h"
#include "ads/promo/UISdkMoreGame.h"
#include "game/core/PanelMask.h"
#include "platform/device/Assets.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenPosition.h"
#include "scenes/SceneKit.h"

namespace {

// A page over the whole screen that takes every tap it covers.
GameObject* Page(const char* name, GameObject* parent, bool active = true) {
  GameObject* page = SceneKit::Node(name, parent, active);
  SceneKit::Rect(page)->Stretch();
  SceneKit::Backdrop(page);
  return page;
}

RawImage* Slot(const std::string& name, GameObject* parent, const glm::vec2& anchor, const glm::vec2& size,
               const glm::vec2& position = glm::vec2(0.0f)) {
  GameObject* go = SceneKit::Node(name, parent);
  SceneKit::Rect(go)->Place(anchor, size, position);
  auto* image = go->AddComponent<RawImage>();
  // Taps pass through to whatever lies under the picture, which keeps a more-games entry tappable
  // on its icon.
  image->raycastTarget = false;
  return image;
}

Text* LabelAt(const char* name, GameObject* parent, const glm::vec2& anchor, const glm::vec2& size) {
  Text* label = SceneKit::Label(name, parent);
  SceneKit::Rect(label->gameObject())->Place(anchor, size);
  return label;
}

// The popup: three big pictures on a strip, the dots, and the game on view beside it.
GameObject* BuildPopup(GameObject* root, MoreGames& games) {
  GameObject* popup = Page("popAdObj", root, false);
  auto* ui = popup->AddComponent<UISdkInterstitial>();

  GameObject* strip = SceneKit::Node("content", popup);
  SceneKit::Rect(strip)->Place({0.4f, 0.6f}, {800.0f, 360.0f});
  for (int i = 0; i < 3; ++i) {
    // Pictures 0, 1 and 2 sit one page offset to the left, in the centre and one to the right.
    // Shifting the whole strip right by one offset therefore centres picture 0.
    const float x = static_cast<float>(i - 1) * UISdkInterstitial::kPageOffset;
    ui->pop_image.push_back(Slot("BigPicture" + std::to_string(i), strip, {0.5f, 0.5f}, {800.0f, 360.0f}, {x, 0.0f}));
  }
  ui->content = strip->transform();
  // The strip starts on page 0.
  strip->transform()->SetLocalPosition({UISdkInterstitial::kPageOffset, 0.0f, 0.0f});

  ui->dot1 = SceneKit::Picture("dot1", popup, SceneKit::Art("promo_dot"));
  ui->dot2 = SceneKit::Picture("dot2", popup, SceneKit::Art("promo_dot"));
  ui->dot3 = SceneKit::Picture("dot3", popup, SceneKit::Art("promo_dot"));
  // The counter places the dots at -40, 0 and 40 around their shared anchor.
  int d = 0;
  for (Image* dot : {ui->dot1.get(), ui->dot2.get(), ui->dot3.get()})
    SceneKit::Rect(dot->gameObject())->Place({0.4f, 0.3f}, {20.0f, 20.0f}, {static_cast<float>(d++ - 1) * 40.0f, 0.0f});

  ui->pop_icon = Slot("pop_icon", popup, {0.85f, 0.75f}, {120.0f, 120.0f});
  ui->pop_name = LabelAt("pop_name", popup, {0.85f, 0.6f}, {300.0f, 40.0f});
  ui->pop_pinglun = LabelAt("pop_pinglun", popup, {0.85f, 0.52f}, {300.0f, 40.0f});

  // Calls are bound by method name, so renaming a method means changing its string here as well.
  for (const char* method : {"OpenBigURL", "OpenCurBannerUrl", "OnBtnCloseClick", "QuitGame_BtnMoreGame",
                             "QuitGame_BtnNo", "QuitGame_BtnYes", "OnDownloadClick"})
    SceneKit::ButtonFor(popup, ui, method);
  SceneKit::ButtonFor(popup, &games, "ClosePopAd");
  SceneKit::ButtonFor(popup, &games, "DownGame");
  SceneKit::Arrange(SceneKit::ButtonsOn(popup), 5, {0.5f, 0.15f}, {230.0f, 80.0f});
  return popup;
}

// An entry of the more-games page is itself the button that reports it.
Button* Entry(const std::string& name, GameObject* page, UISdkMoreGame& list, const char* method) {
  GameObject* entry = SceneKit::Node(name, page);
  SceneKit::Rect(entry);
  entry->AddComponent<Image>()->sprite = SceneKit::Art("promo_entry");
  auto* button = entry->AddComponent<Button>();
  // The entry passes itself as the argument, so one method can serve all the entries and still
  // tell which was tapped.
  button->onClick.AddCall(&list, method, MethodArg(Ref<Object>(entry)));
  return button;
}

GameObject* BuildMoreGamePage(GameObject* root, MoreGames& games) {
  GameObject* page = Page("moreGameObj", root, false);
  auto* list = page->AddComponent<UISdkMoreGame>();

  std::vector<Button*> entries;
  // The number of entries is fixed, whatever the catalogue holds, and allIconObj keeps them in
  // index order.
  for (int i = 0; i < CrossPromo::kPageEntries; ++i) {
    Button* entry = Entry("Game" + std::to_string(i), page, *list, "ClickIconURL");
    GameObject* go = entry->gameObject();
    Slot("Icon", go, {0.0f, 0.5f}, {90.0f, 90.0f}, {10.0f, 0.0f});
    LabelAt("Title", go, {0.65f, 0.7f}, {220.0f, 30.0f});
    LabelAt("Des", go, {0.65f, 0.3f}, {220.0f, 50.0f});
    list->allIconObj.push_back(go);
    entries.push_back(entry);
  }
  SceneKit::Arrange(entries, 3, {0.5f, 0.5f}, {380.0f, 130.0f});

  // A banner over the list for the first promoted game.
  Button* banner = Entry("Banner0", page, *list, "ClickBannerURL");
  SceneKit::Rect(banner->gameObject())->Place({0.5f, 1.0f}, {760.0f, 100.0f}, {0.0f, -70.0f});
  // Needs a big picture registered beforehand: at(0) throws when the list is empty.
  Slot("BannerPicture", banner->gameObject(), {0.5f, 0.5f}, {760.0f, 100.0f})->texture = games.big_sprite.at(0);

  // The close button's own call does nothing; the page is closed by the binding beside it.
  Button* close = SceneKit::ButtonFor(page, list, "OnBtnCloseClick");
  Ref<GameObject> self = page;
  close->onClick.AddListener([self] { self->SetActive(false); });
  // The row names its three buttons one by one, so the entries and the banner keep the places
  // given to them above.
  std::vector<Button*> row{close, SceneKit::ButtonFor(page, &games, "OpenMoreGames"),
                           SceneKit::ButtonFor(page, &games, "DownloadForFree")};
  SceneKit::Arrange(row, 3, {0.5f, 0.08f}, {230.0f, 80.0f});
  return page;
}

GameObject* BuildQuitObject(GameObject* root, MoreGames& games) {
  GameObject* quit = Page("quitGameObj", root, false);
  // ButtonFor names each button after its method, which is how "RateAppButton" can be found below
  // once the loop has run.
  for (const char* method : {"CloseQuitGame", "CloseApp", "RateApp", "OpenQuitGame", "OpenMoreGamesFromQuit"})
    SceneKit::ButtonFor(quit, &games, method);
  // The quit dialog of every scene has a "RateAppButton" of its own.
  quit->transform()->Find("RateAppButton")->gameObject()->name = "PromoRateAppButton";
  SceneKit::Arrange(SceneKit::ButtonsOn(quit), 3, {0.5f, 0.4f}, {230.0f, 90.0f});
  return quit;
}

// Counts the lines and rounds up to entries of three. A last line without a newline still counts:
// five newlines and a tail make 6 lines, and (6 + 2) / 3 = 2 entries. Seven lines make 3 entries,
// empty text none.
int EntriesIn(const std::string& catalogue) {
  int lines = 0;
  for (char c : catalogue) lines += c == '\n';
  if (!catalogue.empty() && catalogue.back() != '\n') ++lines;
  return (lines + 2) / 3;
}

}  // namespace

// Calling this reads no asset; the catalogue is loaded only when the stored builder runs.
Prefab CrossPromo::Template() {
  return Prefab{"MoreGames", [] {
                  GameObject* root = SceneKit::Node("MoreGames");
                  // Kept across scene loads, it has to stay over the canvases of later scenes.
                  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
                  auto* games = root->AddComponent<MoreGames>();
                  games->gameInfo = Assets::LoadText(kCatalogue);
                  // Both lists get one picture per entry at the same index, so entry 1 has
                  // promo_icon1 and promo_big1.
                  for (int i = 0; i < EntriesIn(games->gameInfo); ++i) {
                    games->icon_sprite.push_back(Picture("promo_icon" + std::to_string(i)));
                    games->big_sprite.push_back(Picture("promo_big" + std::to_string(i)));
                  }

                  // The dim lies under the three objects it dims for.
                  auto* mask = root->AddComponent<PanelMask>();
                  mask->mask = Page("PromoMask", root, false);
                  games->popAdObj = BuildPopup(root, *games);
                  games->moreGameObj = BuildMoreGamePage(root, *games);
                  games->quitGameObj = BuildQuitObject(root, *games);
                  // The dim gets its three references last, because the objects have to be built
                  // first.
                  mask->popad = games->popAdObj;
                  mask->moreGame = games->moreGameObj;
                  mask->quitGame = games->quitGameObj;
                  return root;
                }};
}

StartPromp* CrossPromo::BuildStartPopup(GameObject* canvas) {
  auto* startup = SceneKit::Node("StartPromp", canvas)->AddComponent<StartPromp>();

  // The splash lets taps through, so the menu under it can be used at once.
  Image* splash = SceneKit::Picture("splashScreen", canvas, SceneKit::Art("splash"));
  SceneKit::Rect(splash->gameObject())->Stretch();
  startup->splashScreen = splash->gameObject();

  // A small card in the top-left corner, clear of the menu's buttons, sliding in from the left.
  const glm::vec3 away{-300.0f, -110.0f, 0.0f};
  const glm::vec3 shown{20.0f, -110.0f, 0.0f};
  // Created after the splash on the same canvas, so the card lies over it.
  GameObject* card = SceneKit::Node("start_popup", canvas);
  // Starts at the tween's own starting point. At 250 wide and 300 left of the corner, the card is
  // wholly off screen until it slides in.
  SceneKit::Rect(card)->Place({0.0f, 1.0f}, {250.0f, 130.0f}, away);
  card->AddComponent<Image>()->sprite = SceneKit::Art("start_popup");
  auto* slide = card->AddComponent<TweenPosition>();
  slide->from = away;
  slide->to = shown;
  slide->SetDuration(0.4f);
  startup->start_popup = slide;
  SceneKit::Arrange({SceneKit::ButtonFor(card, startup, "Nothanks"), SceneKit::ButtonFor(card, startup, "Yes_sure")},
                    2, {0.5f, 0.4f}, {120.0f, 70.0f});
  return startup;
}

Texture* CrossPromo::Picture(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Texture>> library;
  // A new name first gets a null entry, filled on the next line; a known name returns the same
  // texture. The map owns the textures and erases none, so the raw pointers handed out stay valid.
  auto& picture = library[name];
  if (!picture) picture = std::make_unique<Texture>(name, 256, 256);
  return picture.get();
}
