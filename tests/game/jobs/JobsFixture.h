#pragma once
#include <string>

#include "game/ManagerFixture.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/MissionSelectTrigger.h"
#include "game/jobs/NewAcceptButtonScript.h"
#include "platform/minimap/MinimapItem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/playone/CityMap.h"
#include "scenes/playone/JobPage.h"

// The manager's small driving scene with the real map (stations, pick points, route signs, the
// drop-point template), the real job page and the job table of the assets, and one bus built by
// the vehicle builder as the player's vehicle, standing at start place 0.
class JobsFixture : public ManagerFixture {
protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    shape.vehicles = 0;
    shape.tweak = [](PlayManager& p) {
      p.PickPoints.clear();  // the map brings its own
      NewGameManager& table = *FindObjectOfType<NewGameManager>();
      table._gmMissionsLevels = JobTable::Build(GameObject::Create("DropPlaces"));
      CityMap::Build(p, table);
      JobPage::Build(p);
      for (const auto& o : World::Current().objects())
        if (o->name == "TImerScript") o->AddComponent<Text>();
      VehicleDesign design;
      design.name = "Bus";
      p.playerTruck.push_back(VehicleBuilder::Build(design).root);
    };
  }

  void OpenDriving() { Open("PlayOne"); }

  NewGameManager& jobs() { return *NewGameManager::instance; }
  GameObject& Bus() { return *pm().playerTruck.front(); }
  VehicleController& Controller() { return *Bus().GetComponent<VehicleController>(); }
  bool Held() { return Bus().GetComponent<Rigidbody>()->isKinematic(); }
  MissionSelectTrigger& Station(int c) { return *Obj("MissionTrigger" + std::to_string(c)).GetComponent<MissionSelectTrigger>(); }
  MissionButtonScript& Row(int i) { return *pm().missionButArray.at(static_cast<std::size_t>(i)); }
  TImerScript& Timer() { return *TImerScript::instance; }
  std::string TimerText() { return Obj("TImerScript").GetComponent<Text>()->text; }
  PhysicsSystem& Physics() { return world->System<PhysicsSystem>(); }

  // Frames of exactly one physics step each.
  void Steps(int n) { Frames(n, 0.02f); }

  // The bus put at rest in city c's station; the next physics step finds it standing there.
  void StopInStation(int c) {
    Transform* station = Obj("MissionTrigger" + std::to_string(c)).transform();
    Controller().Place(station->position(), station->rotation());
    Steps(2);
  }

  // The board as a player meets it: the page open and each row's lock state shown.
  void OpenBoard(int c = 0) {
    StopInStation(c);
    Seconds(0.6f);
  }

  void TapAccept(int row) {
    Button* accept = Obj("AcceptButton" + std::to_string(row)).GetComponent<Button>();
    accept->Tap();
  }

  GameObject* DropClone() {
    for (const auto& o : world->objects())
      if (o->name == "DropPoint (Clone)" && !o->IsDestroying()) return o.get();
    return nullptr;
  }
};
