#include "ads/promo/MoreGames.h"

#include <cstdio>
#include <stdexcept>

#include "ads/publisher/DravoSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The first three promoted games carry a click flag each.
constexpr int kFlaggedGames = 3;

std::string ClickKey(int idx) { return "url_" + std::to_string(idx); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsWordChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// [A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+
bool IsAndroidPackage(std::string_view s) {
  int parts = 0;
  std::size_t i = 0;
  while (true) {
    if (i >= s.size() || !IsLetter(s[i])) return false;
    while (i < s.size() && IsWordChar(s[i])) ++i;
    ++parts;
    if (i == s.size()) return parts >= 2;
    if (s[i] != '.') return false;
    ++i;
  }
}

std::string PercentEncode(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (IsWordChar(static_cast<char>(c)) || c == '-' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// The running app's package name on Android, or nothing on any other platform. This build has no
// Android host to ask, so it is never Android here.
std::optional<std::string> RunningAppPackage() { return std::nullopt; }

void OpenDeveloperPage() {
  // The bridge owns the developer page's address.
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->SendMessage("OpenMoreGame");
}

}  // namespace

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
  lines.push_back(text);

  if (lines.size() <= 2) {
    for (std::string_view line : lines)
      if (!line.empty()) Log::Error("contents has error.");
    return;
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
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

void MoreGames::SaveClickUrlIdx(int _idx) {
  if (_idx < 0 || _idx >= kFlaggedGames) return;
  PlayerPrefs::SetInt(ClickKey(_idx), _idx + 1);
}

bool MoreGames::AllClickUrl() {
  for (int i = 0; i < kFlaggedGames; ++i)
    if (PlayerPrefs::GetInt(ClickKey(i), 0) <= 0) return false;
  return true;
}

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
  const std::optional<std::string> package = RunningAppPackage();
  if (!package) return;
  const std::optional<std::string> page = StorePage(*package);
  if (!page) throw std::invalid_argument("the running app's package name is not an Android package name");
  Application::OpenURL(*page);
}

void MoreGames::DownloadForFree() { Log::Info("download for free!"); }

void MoreGames::DownGame() { Log::Info("download game!"); }

Texture* MoreGames::GetBannerIconTexture(int _idx) const { return At(icon_sprite, _idx).get(); }
Texture* MoreGames::GetNormalIconTexture(int _idx) const { return At(icon_sprite, _idx).get(); }
Texture* MoreGames::GetBannerTexture(int _idx) const { return At(big_sprite, _idx).get(); }
const std::string& MoreGames::GetBannerTitle(int _idx) const { return At(moregame_titles, _idx); }
const std::string& MoreGames::GetMoreGameTitle(int _idx) const { return At(moregame_titles, _idx); }
const std::string& MoreGames::GetMoreGameDes(int _idx) const { return At(moregame_des, _idx); }

std::string MoreGames::pre_url() { return "https://" + storeHost + "/store/apps/details?id="; }

std::optional<std::string> MoreGames::StorePage(std::string_view package) {
  std::string_view name = package;
  if (name.ends_with('\r')) name.remove_suffix(1);
  if (!IsAndroidPackage(name)) return std::nullopt;
  return pre_url() + PercentEncode(package);
}

void MoreGames::OpenPromoted(int _idx) {
  if (!InRange(moregame_url, _idx))
    throw std::out_of_range("no promoted game's package at index " + std::to_string(_idx) + " (" +
                            std::to_string(moregame_url.size()) + " packages)");
  const std::optional<std::string> page = StorePage(moregame_url[static_cast<std::size_t>(_idx)]);
  if (!page)
    throw std::invalid_argument("the package of promoted game " + std::to_string(_idx) +
                                " is not an Android package name");
  Application::OpenURL(*page);
  SaveClickUrlIdx(_idx);
}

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
