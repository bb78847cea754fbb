/*
 * Runs the promotion panels: it reads a catalogue of promoted games from one text, opens their
 * store pages and remembers clicks on the first three. Awake parses the text into separate lists,
 * and Start hides the panels. Both click methods go through OpenPromoted, which checks the index
 * and the package name before it opens an address and stores the flag. Those flags live in
 * PlayerPrefs and decide whether ShowLocalAd still raises its popup.
 */
#include "ads/promo/MoreGames.h"

#include <stdexcept>

#include "ads/publisher/DravoSdk.h"
#include "ads/publisher/PublisherSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/net/WWWForm.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AndroidHost.h"

namespace {

// The first three promoted games carry a click flag each.
constexpr int kFlaggedGames = 3;

std::string ClickKey(int idx) { return "url_" + std::to_string(idx); }

// Plain ASCII ranges, so the answer does not change with the locale and accented letters are
// refused.
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Let go in the order context, activity, player class, also when a step fails.
struct Handles {
  JavaObject player, activity, context;
  ~Handles() {
    AndroidHost::Release(context);
    AndroidHost::Release(activity);
    AndroidHost::Release(player);
  }
};

void OpenDeveloperPage() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->OpenMoreGame();
}

}  // namespace

// Searches the world only while the static is empty and a world exists, and keeps what it finds.
// The result can still be null, so callers must test it.
MoreGames* MoreGames::Instance() {
  if (!_instance && World::Exists()) _instance = FindObjectOfType<MoreGames>();
  return _instance.get();
}

void MoreGames::Awake() {
  // A duplicate of a later scene still reads its own catalogue and sets the shared count.
  SetContents();
  count = static_cast<int>(moregame_titles.size());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  DontDestroyOnLoad(gameObject());
}

void MoreGames::Start() {
  _instance = this;
  HideAllObjs();
}

void MoreGames::SetContents() {
  std::vector<std::string_view> lines;
  std::string_view text = gameInfo;
  // Only a line feed ends a line; a carriage return stays in its line.
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n')) {
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // What follows the last line feed is a line too; it is empty when the text ends with one.
  lines.push_back(text);

  // Fewer than three lines cannot hold one game. An empty text gives a single empty line and so
  // logs nothing.
  if (lines.size() <= 2) {
    for (std::string_view line : lines)
      if (!line.empty()) Log::Error("contents has error.");
    return;
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    // A blank line is skipped but still counts in n, so the lines after it keep their roles.
    if (line.empty()) continue;
    switch (n % 3) {
      case 0:
        moregame_titles.emplace_back(line);
        break;
      case 1:
        if (line.find("com.") != std::string_view::npos) moregame_url.emplace_back(line);
        break;
      default:
        moregame_des.emplace_back(line);
        break;
    }
  }
}

void MoreGames::HideAllObjs() {
  moreGameObj->SetActive(false);
  quitGameObj->SetActive(false);
  popAdObj->SetActive(false);
}

void MoreGames::ClickUrl(int _idx) { OpenPromoted(_idx); }

void MoreGames::ClickSpecialUrl(int _idx) { OpenPromoted(_idx); }

// Stores the index plus one, so that a click on game 0 differs from the default of 0: game 0
// stores 1 under url_0, game 2 stores 3 under url_2. Other indexes are ignored, so any promoted
// game may be passed in.
void MoreGames::SaveClickUrlIdx(int _idx) {
  if (_idx < 0 || _idx >= kFlaggedGames) return;
  PlayerPrefs::SetInt(ClickKey(_idx), _idx + 1);
}

bool MoreGames::AllClickUrl() {
  for (int i = 0; i < kFlaggedGames; ++i)
    if (PlayerPrefs::GetInt(ClickKey(i), 0) <= 0) return false;
  return true;
}

// Once all the flagged games have been clicked this does nothing, and the other panels stay as
// they are.
void MoreGames::ShowLocalAd() {
  if (AllClickUrl()) return;
  popAdObj->SetActive(true);
  moreGameObj->SetActive(false);
  quitGameObj->SetActive(false);
}

void MoreGames::OpenMoreGames() { OpenDeveloperPage(); }
void MoreGames::OpenMoreGamesFromQuit() { OpenDeveloperPage(); }
void MoreGames::OpenQuitGame() { OpenDeveloperPage(); }

void MoreGames::CloseMoreGames() {}

void MoreGames::CloseQuitGame() { quitGameObj->SetActive(false); }

void MoreGames::ClosePopAd() { popAdObj->SetActive(false); }

void MoreGames::CloseApp() { Application::Quit(); }

void MoreGames::RateApp() { RateCurApp(); }

void MoreGames::RateCurApp() {
  // 1.
  if (!AndroidHost::IsAndroid()) return;
  std::string package;
  {
    // The block closes before the package name is used, so the handles are released before a store
    // page opens.
    Handles h;
    // 2.-3. A failing call ends the operation with nothing opened.
    h.player = AndroidHost::FindClass(AndroidHost::kPlayerClass);
    h.activity = AndroidHost::GetStatic(h.player, "currentActivity");
    h.context = AndroidHost::Call(h.activity, "getApplicationContext");
    package = AndroidHost::CallString(h.context, "getPackageName");
    // 4. on leaving this block.
  }
  // 5. The package name is the host's answer: it goes into the address only in its own form.
  if (!IsPackageName(package)) {
    Log::Warning("The running app's package name is not a package name; no store page opened");
    return;
  }
  Application::OpenURL(pre_url() + WWWForm::Escape(package));
}

void MoreGames::DownloadForFree() { Log::Info("download for free!"); }

void MoreGames::DownGame() { Log::Info("download game!"); }

// Both icon getters read the same list, so an index gives the same picture for a banner and for a
// normal entry.
Texture* MoreGames::GetBannerIconTexture(int _idx) const { return At(icon_sprite, _idx).get(); }
Texture* MoreGames::GetNormalIconTexture(int _idx) const { return At(icon_sprite, _idx).get(); }
Texture* MoreGames::GetBannerTexture(int _idx) const { return At(big_sprite, _idx).get(); }
const std::string& MoreGames::GetBannerTitle(int _idx) const { return At(moregame_titles, _idx); }
const std::string& MoreGames::GetMoreGameTitle(int _idx) const { return At(moregame_titles, _idx); }
const std::string& MoreGames::GetMoreGameDes(int _idx) const { return At(moregame_des, _idx); }

std::string MoreGames::pre_url() { return PublisherSettings::Current().DetailsPagePrefix(); }

// Gives the store address for a package, or nothing when the name fails the check; the caller
// decides how to report that.
std::optional<std::string> MoreGames::StorePage(std::string_view package) {
  std::string_view name = package;
  // SetContents leaves a carriage return on lines that end in CR LF, so the check looks past one.
  if (name.ends_with('\r')) name.remove_suffix(1);
  if (!IsPackageName(name)) return std::nullopt;
  return pre_url() + WWWForm::Escape(package);
}

// Accepts two or more parts joined by single dots, each a letter followed by letters, digits or
// underscores. For "com.a_1" the first pass reads "com" and steps over the dot, and the second
// reads "a_1" and ends with two parts, so it is true. "com" ends with one part and is false.
bool MoreGames::IsPackageName(std::string_view text) {
  int parts = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    // Each part must begin here with a letter, which refuses an empty text, "com." and "com..a" as
    // well as "com.1a".
    if (i == text.size() || !Letter(text[i])) return false;
    ++i;
    while (i < text.size() && (Letter(text[i]) || Digit(text[i]) || text[i] == '_')) ++i;
    ++parts;
    if (i == text.size()) return parts >= 2;
    if (text[i] != '.') return false;
    ++i;
  }
  return false;
}

void MoreGames::OpenPromoted(int _idx) {
  // The list of packages sets the limit, not the list of titles: with two packages, index 2
  // throws.
  if (!InRange(moregame_url, _idx))
    throw std::out_of_range("no promoted game's package at index " + std::to_string(_idx) + " (" +
                            std::to_string(moregame_url.size()) + " packages)");
  const std::optional<std::string> page = StorePage(moregame_url[static_cast<std::size_t>(_idx)]);
  if (!page)
    throw std::invalid_argument("the package of promoted game " + std::to_string(_idx) +
                                " is not an Android package name");
  Application::OpenURL(*page);
  // Comes last, so an index or package that throws leaves no click behind.
  SaveClickUrlIdx(_idx);
}

// The table is built on the first call and shared by all objects of the class. RateCurApp has no
// entry of its own; by name it is reached through RateApp.
const MethodTable& MoreGames::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("SetContents", &MoreGames::SetContents)
                                   .Add("HideAllObjs", &MoreGames::HideAllObjs)
                                   .Add("ClickUrl", &MoreGames::ClickUrl)
                                   .Add("ClickSpecialUrl", &MoreGames::ClickSpecialUrl)
                                   .Add("SaveClickUrlIdx", &MoreGames::SaveClickUrlIdx)
                                   .Add("ShowLocalAd", &MoreGames::ShowLocalAd)
                                   .Add("OpenMoreGames", &MoreGames::OpenMoreGames)
                                   .Add("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit)
                                   .Add("OpenQuitGame", &MoreGames::OpenQuitGame)
                                   .Add("CloseMoreGames", &MoreGames::CloseMoreGames)
                                   .Add("CloseQuitGame", &MoreGames::CloseQuitGame)
                                   .Add("ClosePopAd", &MoreGames::ClosePopAd)
                                   .Add("CloseApp", &MoreGames::CloseApp)
                                   .Add("RateApp", &MoreGames::RateApp)
                                   .Add("DownloadForFree", &MoreGames::DownloadForFree)
                                   .Add("DownGame", &MoreGames::DownGame);
  return t;
}
