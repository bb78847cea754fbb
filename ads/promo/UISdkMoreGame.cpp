/*
 * Fills a fixed list of entries from the catalogue at Start and turns taps on them into store
 * pages. InitPage pairs entry and game by position, while the click handlers recover the position
 * from the digits in the tapped object's name, so names and list order must agree. Filling an
 * entry throws when the catalogue or a widget is absent.
 */
#include "ads/promo/UISdkMoreGame.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "ads/promo/MoreGames.h"
#include "platform/ui/Widgets.h"

namespace {

MoreGames& Catalogue() {
  MoreGames* games = MoreGames::Instance();
  if (!games) throw MissingReferenceError("no MoreGames in the scene");
  return *games;
}

// The widget on the entry's direct child of that name; the filling stops without it.
template <class T>
T& Part(GameObject& entry, const char* child) {
  Transform* t = entry.transform()->Find(child);
  T* widget = t ? t->gameObject()->GetComponent<T>() : nullptr;
  if (!widget)
    throw MissingReferenceError("entry " + entry.name + " has no child \"" + child + "\" to show it");
  return *widget;
}

}  // namespace

void UISdkMoreGame::Start() {
  InvokeRepeating("UpdateBanner", 2.0f, 2.0f);
  InvokeRepeating("CheckDot", 0.0f, 0.5f);
  InitUI();
}

void UISdkMoreGame::InitUI() { InitPage(); }

void UISdkMoreGame::InitPage() {
  // count must already be set when this runs: with 6 entries and a count of 4, entries 0 to 3 are
  // filled and 4 and 5 hidden; a count of 0 hides them all without asking for the catalogue.
  const int shown = MoreGames::count;
  for (std::size_t i = 0; i < allIconObj.size(); ++i) {
    GameObject& entry = *allIconObj[i];
    const int idx = static_cast<int>(i);
    if (idx < shown) {
      Part<RawImage>(entry, "Icon").texture = Catalogue().GetNormalIconTexture(idx);
      Part<Text>(entry, "Title").text = Catalogue().GetMoreGameTitle(idx);
      Part<Text>(entry, "Des").text = Catalogue().GetMoreGameDes(idx);
    } else {
      entry.SetActive(false);
    }
  }
}

void UISdkMoreGame::ClickIconURL(GameObject* _obj) {
  // Skips a four-character prefix, so "Icon2" gives 2; a name without an index throws before the
  // catalogue is looked up.
  const int idx = IndexInName(_obj, 4);
  if (MoreGames* games = MoreGames::Instance()) games->ClickUrl(idx);
}

void UISdkMoreGame::ClickBannerURL(GameObject* obj) {
  const int idx = IndexInName(obj, 6);
  if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
  if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}

void UISdkMoreGame::UpdateBanner() {}
void UISdkMoreGame::CheckDot() {}

int UISdkMoreGame::IndexInName(const GameObject* entry, std::size_t skip) {
  if (!entry) throw MissingReferenceError("no entry was given");
  const std::string& name = entry->name;
  std::string number = name.size() > skip ? name.substr(skip) : std::string();
  const bool plus = !number.empty() && number[0] == '+';
  if (plus) number.erase(0, 1);  // from_chars reads a minus sign only
  // A minus counts only when no plus was removed, so "+-3" is refused.
  const std::size_t digitsFrom = !plus && !number.empty() && number[0] == '-' ? 1 : 0;
  // from_chars stops quietly at the first non-digit and would read "3 (1)" as 3, so the whole text
  // is checked first; an empty rest fails here too.
  const bool digitsOnly = number.size() > digitsFrom &&
                          number.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
  int idx = 0;
  // Digits too large for an int pass the check but make from_chars report an error, so they throw
  // as well; "-2" is returned as -2.
  if (!digitsOnly ||
      std::from_chars(number.data(), number.data() + number.size(), idx).ec != std::errc())
    throw std::invalid_argument("entry name \"" + name + "\" holds no index after its first " +
                                std::to_string(skip) + " characters");
  return idx;
}

const MethodTable& UISdkMoreGame::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("InitUI", &UISdkMoreGame::InitUI)
                                   .Add("InitPage", &UISdkMoreGame::InitPage)
                                   .Add("ClickIconURL", &UISdkMoreGame::ClickIconURL)
                                   .Add("ClickBannerURL", &UISdkMoreGame::ClickBannerURL)
                                   .Add("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick)
                                   .Add("UpdateBanner", &UISdkMoreGame::UpdateBanner)
                                   .Add("CheckDot", &UISdkMoreGame::CheckDot);
  return t;
}
