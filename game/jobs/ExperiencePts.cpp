/*
 * Binds the counter to the Text on its own object and seeds the level key only when missing.
 */
#include "game/jobs/ExperiencePts.h"

#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

void ExperiencePts::Awake() {
  _thistext = gameObject()->GetComponent<Text>();
  if (!PlayerPrefs::HasKey("curLvl")) PlayerPrefs::SetInt("curLvl", 0);
}

void ExperiencePts::VisitSceneRefs(SceneRefVisitor& v) const {
  // Awake fills the label, so it is required only afterwards.
  if (awoken())
    v.Need("_thistext", _thistext);
  else
    v.Optional("_thistext", _thistext, "fetched when the counter is first created, with its page");
}
