#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// The promo popup: three promoted games on a strip that slides on by itself every 3 s, with the
// icon, title and a review count of the page on view, and buttons to open it in the store.
class UISdkInterstitial : public Behaviour {
public:
  Ref<Transform> content;
  float distance = 0.0f;
  glm::vec3 contentVec{0.0f};
  float bounceFri = 3000.0f;
  float time = 0.0f;
  Ref<Image> dot1;
  Ref<Image> dot2;
  Ref<Image> dot3;
  std::vector<Ref<RawImage>> pop_image;
  Ref<RawImage> pop_icon;
  Ref<Text> pop_name;
  Ref<Text> pop_pinglun;
  std::vector<std::string> pinglunNum = std::vector<std::string>(3);

  static inline Ref<UISdkInterstitial> _instance;
  // The page on view; the second carousel writes it too.
  static inline int _index = 0;

  // The strip's place for each page, and the dot colours.
  static constexpr float kPageOffset = 892.0f;
  static Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  static UISdkInterstitial* Instance() { return _instance.get(); }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void UpdateScroll();
  void UpdateCurGamePage();
  std::string GetPinglunNum();
  // The review-count text of n: "(" n div 1000 "," n mod 1000 ")", the remainder unpadded.
  static std::string PinglunText(int n);
  Sequence Init();
  void OpenBigURL();
  void OpenCurBannerUrl(GameObject* _obj);
  void QuitGame_BtnNo();
  void OnBtnCloseClick(GameObject* _obj);
  void QuitGame_BtnYes();
  void QuitGame_BtnMoreGame();
  void OnDownloadClick();
  void UpdateCurBanner();
  void CheckDot();

  const MethodTable& Methods() const override;

private:
  // Marks `page` (0, 1 or 2) grey and the other two dots white.
  void Dots(int page);
};
