// Cost of the preferences writes the game makes every physics step, on the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace {
struct TempStore {
  std::filesystem::path dir;
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    PlayerPrefs::OpenFile(dir / "prefs.db");
  }
  ~TempStore() {
    PlayerPrefs::UseMemory();
    std::filesystem::remove_all(dir);
  }
};

// The audio component stores both volumes; here they change every frame.
void BM_TwoChangedFloatsPerFrame(benchmark::State& state) {
  TempStore store;
  float volume = 0.0f;
  for (auto _ : state) {
    volume = volume >= 1.0f ? 0.0f : volume + 0.001f;
    PlayerPrefs::SetFloat("lastEffectValue", volume);
    PlayerPrefs::SetFloat("lastMusicValue", 1.0f - volume);
    benchmark::DoNotOptimize(PlayerPrefs::Flush());
  }
}
BENCHMARK(BM_TwoChangedFloatsPerFrame);

// The usual case: the same volumes stored again, so the flush writes nothing.
void BM_TwoUnchangedFloatsPerFrame(benchmark::State& state) {
  TempStore store;
  for (auto _ : state) {
    PlayerPrefs::SetFloat("lastEffectValue", 0.75f);
    PlayerPrefs::SetFloat("lastMusicValue", 0.5f);
    benchmark::DoNotOptimize(PlayerPrefs::Flush());
  }
}
BENCHMARK(BM_TwoUnchangedFloatsPerFrame);
}  // namespace
