#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Texture.h"

// The catalogue of the publisher's other games: titles, store packages and descriptions read from
// a text asset, with an icon and a big picture each. It opens their store pages, remembers which
// of the first three were opened and shows or hides the three cross-promotion objects.
class MoreGames : public Behaviour {
public:
  std::vector<Ref<Texture>> icon_sprite;
  std::vector<Ref<Texture>> big_sprite;
  // The catalogue text asset, as it stands (lines in threes: title, package, description).
  std::string gameInfo;
  Ref<GameObject> moreGameObj;
  Ref<GameObject> quitGameObj;
  Ref<GameObject> popAdObj;
  std::vector<std::string> moregame_titles;
  std::vector<std::string> moregame_url;
  std::vector<std::string> moregame_des;

  static inline int count = 0;
  static inline Ref<MoreGames> _instance;

  // The registered catalogue; when none is registered, an active one found in the loaded scenes.
  static MoreGames* Instance();

  void Awake() override;
  void Start() override;

  void SetContents();
  void HideAllObjs();
  void ClickUrl(int _idx);
  void ClickSpecialUrl(int _idx);
  void SaveClickUrlIdx(int _idx);
  bool AllClickUrl();
  void ShowLocalAd();
  void OpenMoreGames();
  void OpenMoreGamesFromQuit();
  void OpenQuitGame();
  void CloseMoreGames();
  void CloseQuitGame();
  void ClosePopAd();
  void CloseApp();
  void RateApp();
  // Opens the store's details page of the running app, whose package name the Android host
  // gives; off Android it does nothing.
  static void RateCurApp();
  void DownloadForFree();
  void DownGame();

  Texture* GetBannerIconTexture(int _idx) const;
  Texture* GetNormalIconTexture(int _idx) const;
  Texture* GetBannerTexture(int _idx) const;
  const std::string& GetBannerTitle(int _idx) const;
  const std::string& GetMoreGameTitle(int _idx) const;
  const std::string& GetMoreGameDes(int _idx) const;

  // The details-page address up to the package: "https://<store host>/store/apps/details?id=".
  static std::string pre_url();
  // The store page of a catalogue package, or nothing when the text is not an Android package
  // name (one trailing carriage return allowed, as catalogue lines keep theirs). The package is
  // percent-encoded, so catalogue text can never change the address's host, path or query.
  static std::optional<std::string> StorePage(std::string_view package);
  // The Android package form: dot-separated names, each a letter then letters, digits or "_".
  static bool IsPackageName(std::string_view text);

  const MethodTable& Methods() const override;

private:
  void OpenPromoted(int _idx);
};
