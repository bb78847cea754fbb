#pragma once
#include "platform/engine/GameObject.h"

class PlayManager;
struct VehicleDesign;
struct VehicleParts;

// What the driving scene carries: the passengers and their paths in and out of each bus, the
// trailers of the trucks, and each city's passenger stop or waiting trailer.
struct Loads {
  // Passengers walk at this speed (m/s): five are seated well within 15 s of the stop.
  static constexpr float kWalkSpeed = 5.0f;

  // The door, the boarding chain through it to five seats, and the leaving chain beside the bus
  // to a gathering area with five standing spots.
  static void AddBusFittings(GameObject& root, const VehicleDesign& d);
  // The trailer body behind a truck, with a load model per trailer type, two wheel sets and the
  // centre-of-mass marker of each.
  static void AddTrailer(const VehicleParts& parts, const VehicleDesign& d);
  // A city's stop (bus mode: spawn points and the passenger templates) or waiting trailer (truck
  // mode), with its pick-up trigger; `stop` is PlayerTrailer<c>.
  static void BuildPickUp(PlayManager& pm, GameObject& stop, bool truckMode);
};
