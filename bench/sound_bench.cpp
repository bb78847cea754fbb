// Cost of one physics step of the audio volumes: SoundManager copies both sliders to its sources
// and stores both volumes, and the frame's end writes the changes to the SQLite store, as the
// World does in citydrive. Each iteration is one frame of 0.02 s, so exactly one physics step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/audio/SoundManager.h"
#include "game/core/PlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/media/AudioClip.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr float kPhysicsStep = 0.02f;

// A World on a fresh SQLite store holding the manager with the two sliders and a SoundManager
// with both sources; `withSound` false leaves the SoundManager out, for the frame's own cost.
struct VolumeScene {
  std::filesystem::path dir;
  std::unique_ptr<World> world;
  AudioClip clip{"music", 120.0f};
  Slider* music = nullptr;

  explicit VolumeScene(bool withSound) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    PlayerPrefs::OpenFile(dir / "prefs.db");
    world = std::make_unique<World>();
    world->AddEndOfFrameHook([] { PlayerPrefs::Flush(); });

    world->BeginBuild();
    auto* pm = GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    pm->EffectSlider = GameObject::Create("EffectSlider")->AddComponent<Slider>();
    pm->MusicSlider = music = GameObject::Create("MusicSlider")->AddComponent<Slider>();
    if (withSound) {
      GameObject* go = GameObject::Create("SoundManager");
      auto* sound = go->AddComponent<SoundManager>();
      for (auto [field, name] : {std::pair{&SoundManager::Horn, "Horn"}, std::pair{&SoundManager::BGMusic, "BGMusic"}}) {
        auto* source = GameObject::Create(name, go->transform())->AddComponent<AudioSource>();
        source->clip = &clip;
        sound->*field = source;
      }
    }
    world->EndBuild();
    for (int i = 0; i < 3; ++i) world->Step(kPhysicsStep);
    Log::Clear();
  }
  ~VolumeScene() {
    world.reset();
    PlayerPrefs::UseMemory();
    std::filesystem::remove_all(dir);
  }
};

// The usual frame: the sliders rest, so both writes store what the store holds and the end of
// the frame writes nothing to the file.
void BM_PhysicsStepWithVolumesAtRest(benchmark::State& state) {
  VolumeScene scene(true);
  for (auto _ : state) scene.world->Step(kPhysicsStep);
}
BENCHMARK(BM_PhysicsStepWithVolumesAtRest);

// A finger on the music slider: every step stores a new value, one file transaction a frame.
void BM_PhysicsStepWhileTheMusicSliderMoves(benchmark::State& state) {
  VolumeScene scene(true);
  float value = 0.0f;
  for (auto _ : state) {
    value = value >= 1.0f ? 0.0f : value + 0.001f;
    scene.music->SetValue(value);
    scene.world->Step(kPhysicsStep);
  }
}
BENCHMARK(BM_PhysicsStepWhileTheMusicSliderMoves);

// The same frame without the audio component, to tell its share.
void BM_PhysicsStepWithoutSound(benchmark::State& state) {
  VolumeScene scene(false);
  for (auto _ : state) scene.world->Step(kPhysicsStep);
}
BENCHMARK(BM_PhysicsStepWithoutSound);

}  // namespace
