#include "game/core/PlayManager.h"

#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/Achievements.h"
#include "game/jobs/NewAcceptButtonScript.h"
#include "game/jobs/TrailerManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/World.h"

// Part of PlayManager: the job-complete page a finished job opens, and the way back from it to
// free driving.

using namespace pmsteps;

void PlayManager::MissionUiTrigger() {
  // 1. The job-complete page.
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->CompleteJob();

  // 2.
  SetOn(MiniMap, false);
  SetOn(MiniButton, false);

  // 3. A truck leaves its trailer with the job.
  if (!CoachBusActive)
    if (TrailerManager* trailers = pmsteps::OnDriven<TrailerManager>(*this)) trailers->TrailerOff();

  // 4. No second accept from the page under it.
  if (NewAcceptButtonScript* accept = NewAcceptButtonScript::instance.get())
    if (Button* row = accept->ThisButton.get()) row->interactable = false;

  // 5. The delivery counted, then its two reports.
  Achievements::CountDelivery();
  Achievements::FirstJobDone();
  Achievements::Drop5();
}

void PlayManager::MissionContinue() {
  // 1.
  Achievements::Route5();

  // 2. The driving HUD instead of the page.
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->CompleteToGame();

  // 3. - 5. The station of the job open again, the vehicle free.
  SetOn(QualityPanel, false);
  SetOn(MiniMap, true);
  SetOn(currentMissionTrigger, true);
  PlayerHoltGo();

  // 6. - 9.
  TrailerUnload();
  if (TutorialOn == 1) TutorialSetting(0);
  PickPointActive(0, 1);
  GetGoodsInfo();

  // 10. - 11. Door closed, the normal camera view.
  if (ManagerOnTruck* fittings = DrivenFittings(*this)) {
    fittings->PassangerViewShow = false;
    fittings->DoorOn = false;
  }
  if (VehicleCamManager* cameras = FindObjectOfType<VehicleCamManager>()) cameras->PassangerCamera();

  // 12. Every station open again.
  MissionSelectActive(true);
}

void PlayManager::MissionContinue_levelcomp() { MissionContinue(); }
