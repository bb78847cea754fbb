#include "scenes/playone/Loads.h"

#include <array>
#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/SelectTrailerTriggerScript.h"
#include "game/jobs/TrailerManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SObjController.h"
#include "game/passengers/SinglePlayer.h"
#include "game/passengers/TriggerNext.h"
#include "platform/engine/Transform.h"
#include "platform/media/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TruckTrailer.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/SceneKit.h"

namespace {

constexpr int kTrailerTypes = 2;  // the job table's trailer types 0 and 1
constexpr int kSeats = 5;

// An object under `parent` at a point given in the vehicle's own space; vehicles are built at
// the origin unturned, so that space is world space while they are built.
GameObject* At(const std::string& name, GameObject* parent, const glm::vec3& vehiclePoint) {
  GameObject* go = SceneKit::Node(name, parent);
  go->transform()->SetPosition(vehiclePoint);
  return go;
}

void Zone(GameObject* go, const glm::vec3& size) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
  box->isTrigger = true;
}

TriggerNext* PathNode(GameObject* go, int clip, GameObject* next) {
  Zone(go, {1.2f, 2.0f, 1.2f});
  auto* node = go->AddComponent<TriggerNext>();
  node->ClipTrigg = clip;
  node->Next = next;
  return node;
}

// A passenger figure: a walker with its clip number and animator, and a trigger on a kinematic
// body of its own so that it meets the path nodes and never pushes or knocks the bus.
GameObject* BuildPassenger(const std::string& name) {
  GameObject* figure = GameObject::Create(name);
  figure->AddComponent<Rigidbody>()->SetKinematic(true);
  Zone(figure, {0.5f, 1.8f, 0.5f});
  figure->AddComponent<Animator>();
  figure->AddComponent<SinglePlayer>();
  figure->AddComponent<SObjController>()->speed = Loads::kWalkSpeed;
  return figure;
}

void BuildBusStop(PlayManager& pm, GameObject& stop, SelectTrailerTriggerScript& pickUp) {
  SceneKit::Node("Shelter", &stop);
  // Five spots on the kerb side of the stop, clear of any bus standing at it.
  for (int i = 0; i < 5; ++i) {
    GameObject* spot = SceneKit::NodeAt("SpawnPoint" + std::to_string(i), &stop, {10.0f + (i % 2), 0.0f, -4.0f + 2.0f * i});
    pickUp.SpawnPoint.push_back(spot);
  }
  // Three templates: the last is never picked.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Passanger" + std::to_string(i);
    pickUp.Passanger.push_back(Prefab{name, [name] { return BuildPassenger(name); }});
  }
  pm.PassangerNum.assign(5, nullptr);
}

void BuildWaitingTrailer(GameObject& stop) {
  auto* trailers = stop.AddComponent<TrailerManager>();
  // The waiting trailer is its own body, so it names none to switch off.
  SceneKit::Node("TrailerModel", &stop);
  for (int t = 0; t < kTrailerTypes; ++t)
    trailers->PlayerLoader.push_back(SceneKit::Node("Load" + std::to_string(t), &stop, false));
  for (int w = 0; w < 2; ++w) trailers->wheelsActive1.push_back(SceneKit::Node("WheelsA" + std::to_string(w), &stop));
  for (int w = 0; w < 3; ++w) trailers->wheelsActive2.push_back(SceneKit::Node("WheelsB" + std::to_string(w), &stop));
}

}  // namespace

void Loads::AddBusFittings(GameObject& root, const VehicleDesign& d) {
  auto* fittings = root.GetComponent<ManagerOnTruck>();
  const float side = d.size.x * 0.5f;
  const float front = d.size.z * 0.5f;
  const float doorZ = front - 1.5f;

  // The front door slides back along the side to open.
  fittings->DoorClose = At("DoorClose", &root, {side, d.groundClearance, doorZ});
  fittings->DoorOpen = At("DoorOpen", &root, {side + 0.05f, d.groundClearance, doorZ - 1.2f});
  fittings->Door = At("Door", &root, {side, d.groundClearance, doorZ});
  fittings->DoorSpeed = 2.0f;
  fittings->AutoDoor = true;

  // Boarding: the follow point outside the door, through the door and the aisle to the seats.
  // The whole chain sits under Follow, so the drop silences it by switching Follow off.
  GameObject* follow = At("Follow", &root, {side + 1.5f, 0.0f, doorZ});
  GameObject* door = At("DoorNode", follow, {side - 0.6f, 0.0f, doorZ});
  GameObject* aisle = At("AisleNode", follow, {0.0f, 0.0f, doorZ - 1.5f});
  GameObject* seats = At("SeatNode", follow, {0.0f, 0.0f, -d.size.z * 0.25f});
  PathNode(follow, 2, door);
  PathNode(door, 2, aisle);
  PathNode(aisle, 2, seats);
  TriggerNext* seatArea = PathNode(seats, 4, nullptr);
  seatArea->Sit = true;
  for (int i = 0; i < kSeats; ++i) {
    const float x = i % 2 ? 0.7f : -0.7f;
    seatArea->SittingPosition.push_back(
        At("Seat" + std::to_string(i), seats, {x, d.groundClearance + 0.5f, -d.size.z * 0.25f - 1.2f - 0.8f * i}));
  }
  fittings->Follow = follow;
  follow->SetActive(false);

  // Leaving: out beside the bus to a gathering area, where each walker goes to its spot.
  GameObject* drop = At("FollowDrop", &root, {side + 2.5f, 0.0f, doorZ});
  GameObject* drop1 = At("FollowDrop1", &root, {side + 5.5f, 0.0f, doorZ});
  GameObject* gather = At("GatherNode", drop1, {side + 9.0f, 0.0f, 0.0f});
  PathNode(drop, 2, drop1);
  PathNode(drop1, 2, gather);
  // A node without a next one would keep the walkers; this one hands them on to their spots.
  TriggerNext* gathering = PathNode(gather, 2, gather);
  gathering->StopDrop = true;
  for (int i = 0; i < kSeats; ++i)
    gathering->SittingPosition.push_back(
        At("StandingSpot" + std::to_string(i), gather, {side + 11.5f, 0.0f, -4.0f + 2.0f * i}));
  fittings->FollowDrop = drop;
  fittings->FollowDrop1 = drop1;
  drop->SetActive(false);
  drop1->SetActive(false);
}

void Loads::AddTrailer(const VehicleParts& parts, const VehicleDesign& d) {
  GameObject& root = *parts.root;
  auto* trailers = root.AddComponent<TrailerManager>();
  const glm::vec3 hitch{0.0f, d.groundClearance, -d.size.z * 0.5f - 0.5f};

  // The body hangs on the hitch; its trigger box follows it without pushing the truck.
  GameObject* body = At("Trailer", &root, hitch);
  body->AddComponent<Rigidbody>()->SetKinematic(true);
  body->GetComponent<Rigidbody>()->SetMass(1500.0f);
  auto* box = body->AddComponent<BoxCollider>();
  box->SetSize({d.size.x, 3.6f, 11.0f});
  box->SetCenter({0.0f, 1.8f, -7.0f});
  box->isTrigger = true;
  auto* tow = body->AddComponent<TruckTrailer>();
  tow->towingVehicle = parts.controller;
  tow->hitch = hitch;
  tow->axleDistance = 10.0f;
  tow->reverseGearIndicator = [] {
    PlayManager* pm = PlayManager::instance.get();
    return pm ? pm->GBI.get() : nullptr;
  };
  trailers->Trailer = body;

  for (int t = 0; t < kTrailerTypes; ++t)
    trailers->PlayerLoader.push_back(At("Load" + std::to_string(t), body, hitch + glm::vec3(0.0f, 1.0f, -7.0f)));
  for (int w = 0; w < 2; ++w)
    trailers->wheelsActive1.push_back(At("WheelsA" + std::to_string(w), body, hitch + glm::vec3(0.0f, 0.0f, -9.0f - 1.4f * w)));
  for (int w = 0; w < 3; ++w)
    trailers->wheelsActive2.push_back(At("WheelsB" + std::to_string(w), body, hitch + glm::vec3(0.0f, 0.0f, -8.0f - 1.4f * w)));
  trailers->Com1 = At("Com1", body, hitch + glm::vec3(0.0f, 1.0f, -7.0f));
  trailers->Com2 = At("Com2", body, hitch + glm::vec3(0.0f, 1.2f, -6.0f));
}

void Loads::BuildPickUp(PlayManager& pm, GameObject& stop, bool truckMode) {
  // The trigger takes in the vehicle's body as it comes to the stop, whichever way it faces.
  GameObject* trigger = SceneKit::Node("PickUpTrigger", &stop);
  Zone(trigger, {6.0f, 4.0f, 6.0f});
  auto* pickUp = trigger->AddComponent<SelectTrailerTriggerScript>();
  if (truckMode)
    BuildWaitingTrailer(stop);
  else
    BuildBusStop(pm, stop, *pickUp);
}
