/*
 * Turns elapsed game time into a page, a strip position and the details shown for that page.
 * OnEnable restarts the clock and draws new review counts, Init fills the pictures and puts the
 * strip back on page 0 after 0.1 s, and UpdateScroll runs the 9 s cycle frame by frame. The static
 * _index joins the parts: the scroll writes it, the details and the store button read it, and
 * OnDisable clears it.
 */
#include "ads/promo/UISdkInterstitial.h"

#include <algorithm>

#include "ads/promo/MoreGames.h"
#include "ads/publisher/DravoSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

// The catalogue the popup shows; without one the operation that needs it ends here.
MoreGames& Catalogue() {
  MoreGames* games = MoreGames::Instance();
  if (!games) throw MissingReferenceError("no MoreGames in the scene");
  return *games;
}

}  // namespace

void UISdkInterstitial::OnEnable() {
  time = 0.0f;
  for (int i = 0; i < 3; ++i) At(pinglunNum, i) = GetPinglunNum();
  StartCoroutine(Init());
}

void UISdkInterstitial::Start() {
  _instance = this;
  InvokeRepeating("UpdateCurBanner", 2.0f, 2.0f);
  InvokeRepeating("CheckDot", 0.0f, 0.5f);
}

void UISdkInterstitial::Update() { UpdateScroll(); }

void UISdkInterstitial::OnDisable() {
  _index = 0;
  time = 0.0f;
}

void UISdkInterstitial::UpdateScroll() {
  time += Time::deltaTime;

  // The slides run on real time, so one that has begun finishes while the game is paused.
  if (time > 3.0f && distance > 0.0f) {
    // At 3000 units a second the 892 units take about 0.3 s, or 50 units in a 1/60 s frame; max
    // stops the last step on 0, which ends this block.
    distance = std::max(distance - Time::unscaledDeltaTime * bounceFri, 0.0f);
    Dots(1);
    _index = 1;
  }
  // There is no test on distance here, so the strip is held at -892 and _index at 2 until the
  // wrap.
  if (time > 6.0f && time < 9.0f) {
    distance = std::max(distance - Time::unscaledDeltaTime * bounceFri, -kPageOffset);
    Dots(2);
    _index = 2;
  }
  if (time > 9.0f) {
    distance = kPageOffset;
    Dots(0);
    time = 0.0f;
    _index = 0;
  }

  contentVec = glm::vec3(distance, 0.0f, 0.0f);
  content->SetLocalPosition(contentVec);

  // Comes last so that icon, title and count belong to the page chosen in this frame; it throws
  // when no catalogue is found.
  UpdateCurGamePage();
}

void UISdkInterstitial::UpdateCurGamePage() {
  MoreGames& games = Catalogue();
  pop_icon->texture = games.GetBannerIconTexture(_index);
  pop_name->text = games.GetBannerTitle(_index);
  pop_pinglun->text = At(pinglunNum, _index);
}

std::string UISdkInterstitial::GetPinglunNum() { return PinglunText(Random::Range(1000, 5000)); }

std::string UISdkInterstitial::PinglunText(int n) {
  // 2345 gives "(2,345)" and 2005 gives "(2,5)".
  return "(" + std::to_string(n / 1000) + "," + std::to_string(n % 1000) + ")";
}

Sequence UISdkInterstitial::Init() {
  co_await WaitForSeconds{0.1f};
  for (std::size_t i = 0; i < pop_image.size(); ++i) {
    MoreGames& games = Catalogue();
    pop_image[i]->texture = At(games.big_sprite, static_cast<long long>(i));
  }
  // distance outlives a disable, as OnDisable clears only time and _index; without this reset a
  // popup closed on page 2 would reopen with its strip at -892.
  distance = kPageOffset;
  _index = 0;
  contentVec = glm::vec3(kPageOffset, 0.0f, 0.0f);
  content->SetLocalPosition(contentVec);
  Dots(0);
}

void UISdkInterstitial::OpenBigURL() {
  // Asks Instance directly, so a tap without a catalogue does nothing, where Catalogue() would
  // throw.
  if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}

void UISdkInterstitial::OpenCurBannerUrl(GameObject*) { OpenBigURL(); }

void UISdkInterstitial::QuitGame_BtnNo() { gameObject()->SetActive(false); }

void UISdkInterstitial::OnBtnCloseClick(GameObject*) { gameObject()->SetActive(false); }

void UISdkInterstitial::QuitGame_BtnYes() { Application::Quit(); }

void UISdkInterstitial::QuitGame_BtnMoreGame() {
  // Leads to the developer's store page through the bridge, not to the promoted game on view.
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->OpenMoreGame();
}

void UISdkInterstitial::OnDownloadClick() {}
void UISdkInterstitial::UpdateCurBanner() {}
void UISdkInterstitial::CheckDot() {}

void UISdkInterstitial::Dots(int page) {
  const Ref<Image>* dots[] = {&dot1, &dot2, &dot3};
  for (int i = 0; i < 3; ++i) (*dots[i])->color = i == page ? Grey() : Color::white();
}

const MethodTable& UISdkInterstitial::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("UpdateScroll", &UISdkInterstitial::UpdateScroll)
                                   .Add("UpdateCurGamePage", &UISdkInterstitial::UpdateCurGamePage)
                                   .Add("Init", &UISdkInterstitial::Init)
                                   .Add("OpenBigURL", &UISdkInterstitial::OpenBigURL)
                                   .Add("OpenCurBannerUrl", &UISdkInterstitial::OpenCurBannerUrl)
                                   .Add("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo)
                                   .Add("OnBtnCloseClick", &UISdkInterstitial::OnBtnCloseClick)
                                   .Add("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes)
                                   .Add("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame)
                                   .Add("OnDownloadClick", &UISdkInterstitial::OnDownloadClick)
                                   .Add("UpdateCurBanner", &UISdkInterstitial::UpdateCurBanner)
                                   .Add("CheckDot", &UISdkInterstitial::CheckDot);
  return t;
}
