#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// The experience counter of the job-complete page: the result sequence gives it a target and
// raises its flag, and nothing shows or counts it. At creation it writes the level key's default.
class ExperiencePts : public Behaviour, public SceneRefs {
public:
  bool _startCounter = false;
  float _rewards = 0.0f;
  float _earnedRewards = 0.0f;
  Ref<Text> _thistext;

  void Awake() override;

private:
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
