#include "game/core/PlayManager.h"

#include "game/core/PlayManagerSteps.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TrailerManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

// Part of PlayManager: holding and releasing the vehicle, the load taken over at a pick-up, the
// trailer type and the goods-information panel.

using namespace pmsteps;

namespace {

// The body of the scene's current vehicle, which the station, acceptance and start hold.
Rigidbody* HeldBody() { return pmsteps::OnDriven<Rigidbody>(); }

TrailerManager* DrivenTrailers(const PlayManager& pm) { return pmsteps::OnDriven<TrailerManager>(pm); }

}  // namespace

void PlayManager::PlayerHolt() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(true);
}

void PlayManager::PlayerHoltGo() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(false);
}

void PlayManager::HoltGo() { PlayerHoltGo(); }

void PlayManager::TrailerLoad() {
  // 1. - 3.
  Ref<GameObject> previous = playerIns;
  PlayerUpdate();
  PlayerHolt();

  // 4. The loaded vehicle model takes the place of the one that drove in.
  GameObject* loaded = Entry(playerTruck, DrivenTruck());
  if (loaded && previous) {
    loaded->transform()->SetPosition(previous->transform()->position());
    loaded->transform()->SetRotation(previous->transform()->rotation());
  }

  // 5. - 6.
  if (TutorialOn == 1) TutorialSetting(0);
  Invoke("HoltGo", 0.5f);
}

void PlayManager::TrailerSet(int Num) {
  CurrentTrailer = Num;
  if (CoachBusActive) return;
  if (TrailerManager* trailers = DrivenTrailers(*this)) {
    trailers->TrailerOn();
    trailers->GetTrailer(CurrentTrailer);
  }
}

void PlayManager::TrailerUnload() {
  // TrailerLoad's steps 1, 2 and 4.
  Ref<GameObject> previous = playerIns;
  PlayerUpdate();
  GameObject* loaded = Entry(playerTruck, DrivenTruck());
  if (loaded && previous) {
    loaded->transform()->SetPosition(previous->transform()->position());
    loaded->transform()->SetRotation(previous->transform()->rotation());
  }

  // The city's waiting trailer goes.
  if (NewGameManager* jobs = NewGameManager::instance.get()) SetOn(Entry(PlayerTrailer, jobs->_currentCityNo), false);
}

void PlayManager::TrailerNext() {
  TrailerManager* trailers = CoachBusActive ? nullptr : DrivenTrailers(*this);
  if (!trailers || trailers->PlayerLoader.empty()) return;
  const int last = static_cast<int>(trailers->PlayerLoader.size()) - 1;
  CurrentTrailer = CurrentTrailer < last ? CurrentTrailer + 1 : 0;
  trailers->GetTrailer(CurrentTrailer);
}

void PlayManager::TrailerPre() {
  TrailerManager* trailers = CoachBusActive ? nullptr : DrivenTrailers(*this);
  if (!trailers || trailers->PlayerLoader.empty()) return;
  const int last = static_cast<int>(trailers->PlayerLoader.size()) - 1;
  CurrentTrailer = CurrentTrailer > 0 ? CurrentTrailer - 1 : last;
  trailers->GetTrailer(CurrentTrailer);
}

void PlayManager::TrailerPanelC() { SetOn(TrailerPanel, true); }

void PlayManager::GetGoodsInfo() {
  // 1.
  SetOn(GoodsInfoPanel, !ActiveInHierarchy(GoodsInfoPanel));

  // 2. Nothing to tell without a job.
  if (!MissionActive) {
    SetOn(GoodsInfoPanel, false);
    return;
  }

  // 3. The route, its distance and time, and what is carried.
  NewGameManager* jobs = NewGameManager::instance.get();
  const Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  if (!job) return;
  SetText(GoodsInfoText, GetCurCityName(job->CityName) + "-" + GetCurCityName(job->CouriorCity) +
                             "\nDistance = " + job->ShowDistance + "\nTime = " + job->ShowTime + "\n" +
                             job->CouriorType);
}
