#include "game/audio/SoundManager.h"

#include "game/core/PlayManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// A missing volume key reads as full volume.
void SetFromStore(const Ref<Slider>& slider, const char* key) {
  if (Slider* s = slider.get()) s->SetValue(PlayerPrefs::GetFloat(key, 1.0f));
}

// The slider's value to the source, then the source's own (clamped) volume to the store.
void CopyAndStore(AudioSource& source, const Slider* slider, const char* key) {
  if (slider) source.SetVolume(slider->value());
  PlayerPrefs::SetFloat(key, source.volume());
}

}  // namespace

void SoundManager::Awake() {
  // 1.
  soundInstance = this;

  // 2.-3. The sliders start where the player left them.
  if (PlayManager* pm = PlayManager::instance.get()) {
    SetFromStore(pm->EffectSlider, "lastEffectValue");
    SetFromStore(pm->MusicSlider, "lastMusicValue");
  }
}

void SoundManager::FixedUpdate() {
  const PlayManager* pm = PlayManager::instance.get();
  const Slider* effects = pm ? pm->EffectSlider.get() : nullptr;
  const Slider* music = pm ? pm->MusicSlider.get() : nullptr;

  // Each source is its own step: a fault in one must not keep the other's volume from the store.
  // 1. Effects.
  World::Guard(this, "FixedUpdate", [&] {
    if (AudioSource* horn = Horn.get()) CopyAndStore(*horn, effects, "lastEffectValue");
  });

  // 2. Music.
  World::Guard(this, "FixedUpdate", [&] {
    if (AudioSource* background = BGMusic.get()) CopyAndStore(*background, music, "lastMusicValue");
  });
}

// A change made on a paused page would otherwise be lost when the scene is left before a
// physics step ran again.
void SoundManager::OnDisable() { FixedUpdate(); }

void SoundManager::PlayHorn() {
  if (AudioSource* horn = Horn.get()) horn->Play();
}

void SoundManager::PlayMusic() {
  if (AudioSource* music = BGMusic.get()) music->playOnAwake = !music->playOnAwake;
}

const MethodTable& SoundManager::Methods() const {
  static const MethodTable t =
      MethodTable().Add("PlayHorn", &SoundManager::PlayHorn).Add("PlayMusic", &SoundManager::PlayMusic);
  return t;
}

void SoundManager::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("Horn", Horn);
  v.Need("BGMusic", BGMusic);
}
