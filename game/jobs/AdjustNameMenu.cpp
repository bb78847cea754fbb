/*
 * Rewrites each assigned city label once at start, from its own text through
 * PlayManager::GetCurCityName.
 */
#include "game/jobs/AdjustNameMenu.h"

#include "game/core/PlayManager.h"

void AdjustNameMenu::Start() {
  for (const auto& label : all_city)
    if (Text* t = label.get()) t->text = PlayManager::GetCurCityName(t->text);
}

void AdjustNameMenu::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("all_city", all_city);
}
