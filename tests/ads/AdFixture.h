#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/AdNetworks.h"

// Two empty scenes to load between, the wrappers built as a scene builds them, and the checks
// every ad path must pass: it never pauses the game nor writes the store.
class AdFixture : public TestWorld {
protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    TestWorld::SetUp();
    store = &PlayerPrefs::UseMemory();
    SceneManager::SetBuildTable({{"first", [] {}}, {"later", [] {}}});
    SceneManager::LoadScene(0);
    Frames(1);
  }
  void TearDown() override {
    EXPECT_EQ(Time::timeScale, 1.0f) << "an ad path changed the time scale";
    EXPECT_EQ(store->BatchesWritten(), 0) << "an ad path wrote the store";
    TestWorld::TearDown();
  }

  template <class T>
  T* Make(const char* name) {
    T* c = nullptr;
    Build([&] { c = GameObject::Create(name)->AddComponent<T>(); });
    return c;
  }

  static void Offline() { Application::SetInternetReachability(NetworkReachability::NotReachable); }
  static void Online() { Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork); }
  static AdNetworkSetup& Setup(AdNetwork n) { return AdNetworks::Setup(n); }
  static const AdNetworkRecord& Record(AdNetwork n) { return AdNetworks::Record(n); }

  // The log lines since the last call, and the log cleared.
  static Lines Said() {
    Lines lines;
    for (const LogEntry& e : Log::Entries()) lines.push_back(e.text);
    Log::Clear();
    return lines;
  }
  // How many recorded calls of a network are `call`.
  static int Calls(AdNetwork n, const std::string& call) {
    int count = 0;
    for (const std::string& c : Record(n).calls) count += c.rfind(call, 0) == 0;
    return count;
  }

  MemoryPrefsStore* store = nullptr;
};
