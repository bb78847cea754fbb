#include "game/core/RandomSelect.h"

#include "platform/engine/Random.h"

void RandomSelect::OnEnable() {
  // Without pictures there is nothing to pick from; the slot keeps what it shows.
  if (ExitAdImage.empty() || !ExitAd) return;

  const int last = static_cast<int>(ExitAdImage.size()) - 1;
  const int r = Random::Range(0, last);
  ExitAd->sprite = At(ExitAdImage, r);
}

void RandomSelect::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("ExitAdImage", ExitAdImage);
  v.Need("ExitAd", ExitAd);
}
