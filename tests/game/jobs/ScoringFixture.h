#pragma once
#include "game/jobs/Achievements.h"
#include "game/jobs/ExperiencePts.h"
#include "game/jobs/JobsFixture.h"
#include "game/jobs/NewDropPoint.h"
#include "game/jobs/ResultCounter.h"
#include "game/screens/NewUIManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/GUI.h"
#include "scenes/AchievementTable.h"
#include "scenes/playone/ResultPage.h"

// The driving scene with the job page and the result page as the scene builds it; a job of
// `city` is taken at its station. `Finish` ends it as the drop point does.
class ScoringFixture : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    Achievements::ids = AchievementTable::Load();
    Social::callbackFrames = 0;
    auto map = shape.tweak;
    shape.tweak = [map](PlayManager& p) {
      map(p);
      ResultPage::Build(p, *FindObjectOfType<NewGameManager>(true), *FindObjectOfType<TImerScript>(true), nullptr);
    };
  }

  void Take(int job, int city = 0) {
    OpenDriving();
    OpenBoard(city);
    TapAccept(job);
    Frames(1);
  }

  // After a finish: continue, and the next job at the same station.
  void TakeNext(int job) {
    pm().MissionContinue();
    Frames(1);
    OpenBoard(jobs()._currentCityNo);
    TapAccept(job);
    Frames(1);
  }

  // The countdown left at `secondsLeft`, then the finish and its frame's end.
  void Finish(float secondsLeft) {
    Timer().minutes = std::trunc(secondsLeft / 60.0f);
    Timer().seconds = secondsLeft - Timer().minutes * 60.0f;
    NewDropPoint::instance->JobDoneTrigger();
    pm().MissionActive = false;
    Frames(1);
  }

  std::string Shown(const char* label) { return Obj(label).GetComponent<Text>()->text; }
  Missions& Job(int city, int job) { return *jobs().Job(city, job); }
};
