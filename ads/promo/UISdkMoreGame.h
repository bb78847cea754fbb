#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

// The more-games page: one entry per promoted game, with its icon, title and description; a
// tapped entry opens that game's store page. Entries beyond the catalogue are hidden.
class UISdkMoreGame : public Behaviour {
public:
  // Entry i shows catalogue entry i; each has the children "Icon", "Title" and "Des".
  std::vector<Ref<GameObject>> allIconObj;

  void Start() override;

  void InitUI();
  void InitPage();
  void ClickIconURL(GameObject* _obj);
  void ClickBannerURL(GameObject* obj);
  void OnBtnCloseClick();
  void UpdateBanner();
  void CheckDot();

  // The catalogue index an entry's name carries after its first `skip` characters: an optional
  // sign and decimal digits only. Throws naming the entry when the name holds no such index.
  static int IndexInName(const GameObject* entry, std::size_t skip);

  const MethodTable& Methods() const override;
};
