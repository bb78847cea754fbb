#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

// The menu page transitions. The fades and page groups are plain objects until the tween pages
// land; the transitions here do their panel, ad and page-number steps only.
class UIAnimation : public Behaviour {
public:
  static inline Ref<UIAnimation> instance;
  Ref<GameObject> FadePanel;
  Ref<GameObject> FadeSettingPanel;
  std::vector<Ref<GameObject>> ExitMenu;
  int screenNum = 0;

  void Awake() override;
  void Start() override;

  void HomeToPage();
  void GarageToStore();
  void StoreToGarage();
  void GarageToCityMap();
  void GameToJobPage();
  void CompleteJob();

  const MethodTable& Methods() const override;
};
