// One frame of the driving scene "PlayOne" while a job runs: every component of the scene live
// (HUD checks, countdown, controls, cameras, minimap, stations, physics), the bus cruising down
// Budapest's main road; and the heap allocations such a steady frame makes (the aim is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include "app/host/Autopilot.h"
#include "game/core/PlayManager.h"
#include "game/jobs/TImerScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

#include "AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLap = 1800;  // frames between returns to the start: 30 s, some 600 m of road

GameObject& Named(std::string_view name) {
  for (const auto& o : World::Current().objects())
    if (o->name == name && !o->IsDestroying()) return *o;
  throw std::runtime_error("the driving scene has no object named " + std::string(name));
}

void Run(World& world, float seconds) {
  for (float t = 0.0f; t < seconds; t += kFrame) world.Step(kFrame);
}

// A fresh store, the driving scene entered from a menu, the bus handed over, stopped at
// Budapest's station and job 1 accepted.
VehicleController& DriveWithAJob(World& world) {
  Log::Clear();
  PlayerPrefs::UseMemory();
  world.AddEndOfFrameHook([] { PlayerPrefs::Flush(); });
  SceneManager::SetBuildTable(CitydriveScenes());
  PlayerPrefs::SetInt("Preview", 1);
  SceneManager::LoadScene("PlayOne");
  Run(world, 2.5f);

  PlayManager& pm = *PlayManager::instance;
  VehicleController& bus = *pm.playerIns->GetComponent<VehicleController>();
  const Transform& station = *Named("MissionTrigger0").transform();
  bus.Place(station.position(), station.rotation());
  Run(world, 1.0f);
  if (!pm.JobPanel->activeInHierarchy()) throw std::runtime_error("the station did not open the job page");
  Named("AcceptButton0").GetComponent<Button>()->Tap();
  Run(world, 1.0f);
  if (!pm.MissionActive) throw std::runtime_error("job 1 did not start");
  return bus;
}

// Back to the start place at cruising speed with the job's full time, outside the timed part.
void NewLap(VehicleController& bus) {
  const Transform& start = *PlayManager::instance->SpawnPoints.front()->transform();
  bus.Place(start.position(), start.rotation());
  bus.SetSpeed(70.0f);
  TImerScript::instance->ConvertSecondsToMinutes(240.0f);
}

// A driver's foot: gas below 70 km/h, off above.
void Cruise(VehicleController& bus) { bus.SetPedal(bus.speed() < 70.0f ? 0.6f : 0.0f); }

// The timed frames: `drive` steers, then one frame runs; every kLap frames the bus goes back to
// the start outside the timing. Returns the heap allocations per timed frame.
template <class Drive>
double TimedLaps(benchmark::State& state, World& world, VehicleController& bus, Drive&& drive) {
  long long made = 0;
  long long frames = 0;
  int lap = 0;
  for (auto _ : state) {
    if (++lap == kLap) {
      state.PauseTiming();
      NewLap(bus);
      world.Step(kFrame);
      lap = 0;
      state.ResumeTiming();
      continue;
    }
    const long long before = HeapAllocations();
    drive();
    world.Step(kFrame);
    made += HeapAllocations() - before;
    ++frames;
  }
  return static_cast<double>(made) / static_cast<double>(frames);
}

void BM_PlayOneFrame(benchmark::State& state) {
  World world;
  VehicleController& bus = DriveWithAJob(world);
  NewLap(bus);
  Run(world, 2.0f);  // every text and cache in its steady state
  state.counters["allocs_per_frame"] = benchmark::Counter(TimedLaps(state, world, bus, [&bus] { Cruise(bus); }));
  state.counters["speed_kmh"] = bus.speed();
  state.counters["job_running"] = PlayManager::instance->MissionActive ? 1 : 0;
}
BENCHMARK(BM_PlayOneFrame);

// A frame of the same drive with the host's autopilot at the wheel, heading for the job's drop
// point down the road: its rays round obstacles, then the frame. Each lap starts afresh.
void BM_AutopilotFrame(benchmark::State& state) {
  World world;
  VehicleController& bus = DriveWithAJob(world);
  GameObject& drop = Named("DropPoint (Clone)");
  NewLap(bus);
  Autopilot pilot(bus, drop);
  for (int i = 0; i < 120; ++i) pilot.Drive(), world.Step(kFrame);
  state.counters["allocs_per_frame"] = benchmark::Counter(TimedLaps(state, world, bus, [&pilot] { pilot.Drive(); }));
  state.counters["speed_kmh"] = bus.speed();
  state.counters["to_drop_m"] = pilot.distance();
}
BENCHMARK(BM_AutopilotFrame);

}  // namespace
