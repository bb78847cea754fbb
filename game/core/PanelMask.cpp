#include "game/core/PanelMask.h"

namespace {
// The popup's own flag counts, whatever its parents do.
bool Up(const Ref<GameObject>& popup) { return popup && popup->activeSelf(); }
}  // namespace

void PanelMask::Update() {
  if (!mask) return;
  mask->SetActive(Up(popad) || Up(moreGame) || Up(quitGame));
}

void PanelMask::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("popad", popad);
  v.Need("moreGame", moreGame);
  v.Need("quitGame", quitGame);
  v.Need("mask", mask);
}
