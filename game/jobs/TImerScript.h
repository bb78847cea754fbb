#pragma once
#include <string>

#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// The countdown of the running job on the HUD's timer text, "mm : ss". Acceptance loads it with
// the job's seconds and starts it; at zero with a job running it opens the time-out panel.
class TImerScript : public Behaviour, public SceneRefs {
public:
  static inline Ref<TImerScript> instance;
  Ref<Text> timerText;
  bool startCounter = false;
  float seconds = 0.0f;
  float minutes = 0.0f;
  float _thetimetaken = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Loads a job's time; the fraction of a second is dropped.
  void ConvertSecondsToMinutes(float totalSeconds);
  void ResetTImer();

  // The text for a time left, with the leading zeros the HUD shows ("04 : 60", "12 : 09").
  static std::string TimeText(float minutes, float seconds);

  const MethodTable& Methods() const override;

private:
  void Count();
  static bool JobRunning();
  void Show(const std::string& text);
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
