// One frame of a world with a vehicle driving a loop among ~50 static colliders (buildings and
// trigger zones), and the heap allocations such a steady frame makes (the aim is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"

#include "AllocationCounter.h"

namespace {

// A vehicle at a steady speed on a fixed steering circles round the origin: 40 buildings stand
// inside and outside its loop, 10 trigger zones lie across it.
void BuildTown(World& world, VehicleParts& car) {
  world.BeginBuild();
  car = VehicleBuilder::Build(VehicleDesign{});
  car.root->transform()->localPosition = {5000.0f, 0.0f, 0.0f};  // gets up to speed out of town
  GameObject* cam = GameObject::Create("DrivingCamera");
  cam->AddComponent<ChaseCamera>()->playerVehicle = car.root->transform();
  world.EndBuild();
  VehicleController& c = *car.controller;
  c.SetPedal(1.0f);
  c.SetSteer(0.25f);
  for (int i = 0; i < 60 * 60; ++i) world.Step(1.0f / 60.0f);

  // The loop's radius at this speed, as the bicycle model turns.
  const float kmh = c.speed();
  const float grip = 1.0f - 0.6f * std::min(1.0f, kmh / c.maxSpeedKmh);
  const float radius = c.wheelBase / std::tan(glm::radians(c.maxSteerAngle * 0.25f * grip));
  world.BeginBuild();
  for (int i = 0; i < 40; ++i) {
    GameObject* b = GameObject::Create("Building" + std::to_string(i));
    const float angle = static_cast<float>(i) * 0.314f;
    const float r = radius + (i % 2 ? -40.0f : 40.0f);
    b->transform()->localPosition = {std::cos(angle) * r, 5.0f, std::sin(angle) * r};
    b->AddComponent<BoxCollider>()->size = {8.0f, 10.0f, 8.0f};
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* z = GameObject::Create("Zone" + std::to_string(i));
    const float angle = static_cast<float>(i) * 0.628f;
    z->transform()->localPosition = {std::cos(angle) * radius, 2.0f, std::sin(angle) * radius};
    auto* box = z->AddComponent<BoxCollider>();
    box->size = {18.0f, 4.0f, 18.0f};
    box->isTrigger = true;
  }
  world.EndBuild();
  // On the loop at (-radius, 0) heading +z, so turning right circles the origin.
  car.root->transform()->SetPositionAndRotation({-radius, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  c.SetSpeed(kmh);
  for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);
}

void BM_DrivingFrame(benchmark::State& state) {
  World world;
  VehicleParts car;
  BuildTown(world, car);
  const long long before = HeapAllocations();
  for (auto _ : state) world.Step(1.0f / 60.0f);
  const long long made = HeapAllocations() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  state.counters["speed_kmh"] = car.controller->speed();
  state.counters["contacts"] = car.controller->collisionContacts;
}
BENCHMARK(BM_DrivingFrame);

// The physics step alone, with the same scene.
void BM_PhysicsStep(benchmark::State& state) {
  World world;
  VehicleParts car;
  BuildTown(world, car);
  PhysicsSystem& physics = world.System<PhysicsSystem>();
  const long long before = HeapAllocations();
  for (auto _ : state) physics.FixedStep();
  state.counters["allocs_per_step"] = benchmark::Counter(
      static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep);

}  // namespace
