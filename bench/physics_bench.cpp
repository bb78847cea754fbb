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
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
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
  car.root->transform()->SetLocalPosition({5000.0f, 0.0f, 0.0f});  // gets up to speed out of town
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
    b->transform()->SetLocalPosition({std::cos(angle) * r, 5.0f, std::sin(angle) * r});
    b->AddComponent<BoxCollider>()->SetSize({8.0f, 10.0f, 8.0f});
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* z = GameObject::Create("Zone" + std::to_string(i));
    const float angle = static_cast<float>(i) * 0.628f;
    z->transform()->SetLocalPosition({std::cos(angle) * radius, 2.0f, std::sin(angle) * radius});
    auto* box = z->AddComponent<BoxCollider>();
    box->SetSize({18.0f, 4.0f, 18.0f});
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

// A town of `count` static boxes on a 10 m grid, every other one a trigger zone, with five
// kinematic balls circling through it: the same density at every size, so a step that grows
// faster than the number of colliders shows a search that does not scale.
struct Town {
  static constexpr int kBodies = 5;
  Rigidbody* bodies[kBodies] = {};
  float radius = 0.0f;
  float angle = 0.0f;

  Town(World& world, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float spacing = 10.0f;
    radius = 0.35f * static_cast<float>(side) * spacing;
    const float middle = 0.5f * static_cast<float>(side - 1) * spacing;
    world.BeginBuild();
    for (int i = 0; i < count; ++i) {
      GameObject* g = GameObject::Create("Static" + std::to_string(i));
      g->transform()->SetLocalPosition({static_cast<float>(i % side) * spacing - middle, 1.0f,
                                        static_cast<float>(i / side) * spacing - middle});
      auto* box = g->AddComponent<BoxCollider>();
      box->isTrigger = i % 2 == 1;
      box->SetSize(box->isTrigger ? glm::vec3(7.0f, 2.0f, 7.0f) : glm::vec3(3.0f, 2.0f, 3.0f));
    }
    for (int k = 0; k < kBodies; ++k) {
      GameObject* g = GameObject::Create("Body" + std::to_string(k));
      g->AddComponent<SphereCollider>()->SetRadius(1.0f);
      bodies[k] = g->AddComponent<Rigidbody>();
      bodies[k]->SetKinematic(true);
    }
    world.EndBuild();
    for (int i = 0; i < 100; ++i) Move(), world.System<PhysicsSystem>().FixedStep();
  }

  // Each ball a step further round its own circle, 0.4 m a step.
  void Move() {
    angle += 0.4f / radius;
    for (int k = 0; k < kBodies; ++k) {
      const float a = angle + static_cast<float>(k) * 1.2566f;
      const float r = radius * (0.5f + 0.1f * static_cast<float>(k));
      bodies[k]->transform()->SetPosition({std::cos(a) * r, 1.0f, std::sin(a) * r});
    }
  }
};

void BM_PhysicsGrowth(benchmark::State& state) {
  World world;
  Town town(world, static_cast<int>(state.range(0)));
  PhysicsSystem& physics = world.System<PhysicsSystem>();
  long long made = 0;
  for (auto _ : state) {
    town.Move();
    const long long before = HeapAllocations();
    physics.FixedStep();
    made += HeapAllocations() - before;
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  state.counters["overlaps"] = static_cast<double>(physics.overlapCount());
}
BENCHMARK(BM_PhysicsGrowth)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
