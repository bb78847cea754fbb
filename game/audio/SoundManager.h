#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/media/AudioSource.h"

// The two volumes: copies the settings sliders to the horn and music sources and stores both at
// every physics step (so never while paused), and plays the horn.
class SoundManager : public Behaviour, public SceneRefs {
public:
  static inline Ref<SoundManager> soundInstance;

  // The horn, also the effects volume's source.
  Ref<AudioSource> Horn;
  Ref<AudioSource> BGMusic;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

  // The horn from its start.
  void PlayHorn();
  // Flips the music's play-at-start flag; what is playing goes on as it is.
  void PlayMusic();

  const MethodTable& Methods() const override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
