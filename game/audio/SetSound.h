#pragma once
#include "game/audio/SoundManager.h"
#include "game/core/SceneRefs.h"

// At creation, gives a SoundManager's sources the stored volumes; a missing key leaves a source
// as it is.
class SetSound : public Behaviour, public SceneRefs {
public:
  Ref<SoundManager> soundmanager;

  void Awake() override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
