#include "game/audio/SetSound.h"

#include "platform/prefs/PlayerPrefs.h"

namespace {
// A stored volume that is no number reads as the key's default, full volume.
void ApplyStored(const Ref<AudioSource>& source, const char* key) {
  if (AudioSource* s = source.get(); s && PlayerPrefs::HasKey(key)) s->SetVolume(PlayerPrefs::GetFloat(key, 1.0f));
}
}  // namespace

void SetSound::Awake() {
  SoundManager* manager = soundmanager.get();
  if (!manager) return;
  ApplyStored(manager->Horn, "lastEffectValue");
  ApplyStored(manager->BGMusic, "lastMusicValue");
}

void SetSound::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("soundmanager", soundmanager);
}
