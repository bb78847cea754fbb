/*
 * Runs whole play scripts through a Host inside the test process and judges each run by its exit
 * code and the text it printed. PlayIn writes the script into the fixture's directory, builds a
 * Host over the scene table it is given and hands back code, out and err. The placing tests use
 * two tiny scenes made here, while the job table tests use the citydrive scenes with a replaced
 * jobs.json. The asset directory is state of the whole process, so those tests set it before the
 * run and set it again right after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/HostFixture.h"
#include "platform/device/Assets.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Says once when the player's vehicle stands still at the target's pose.
struct RestWatcher : Behaviour {
  // A latch: Update runs every frame, and without it the line would be logged again for as long as
  // the vehicle stands there.
  bool told = false;
  // The vehicle rolls at 50 km/h before it is placed.
  void Start() override { FindObjectOfType<VehicleController>()->SetSpeed(50.0f); }
  void Update() override {
    GameObject* vehicle = GameObject::FindWithTag("Player");
    // The target is dereferenced at once, so a scene that holds a watcher must also hold an object
    // named Target.
    Transform* target = GameObject::Find("Target")->transform();
    if (told || !vehicle) return;
    // The pose allows for float rounding: 1e-3 in position, and a dot above 0.9999, which for unit
    // vectors is an angle below about 0.8 degrees.
    const bool there = glm::distance(vehicle->transform()->position(), target->position()) < 1e-3f &&
                       glm::dot(vehicle->transform()->forward(), target->forward()) > 0.9999f;
    // Speed is compared with exactly zero, so a vehicle that is merely slow or still coasting does
    // not count as placed.
    if (there && glm::length(vehicle->GetComponent<Rigidbody>()->velocity) == 0.0f) {
      told = true;
      Log::Info("at rest at Target");
    }
  }
};

// The order matters: a script without a start step plays in the first entry, road, and the other
// test asks for empty by name.
std::vector<SceneEntry> PlaceScenes() {
  return {{"road",
           [] {
             GameObject* target = GameObject::Create("Target");
             // The quarter turn makes the heading count: a vehicle moved to the spot but left
             // facing along the unturned forward would give a dot of 0.
             target->transform()->SetPositionAndRotation({50.0f, 0.0f, 30.0f}, Transform::FromEuler({0, 90, 0}));
             GameObject::Create("Watcher")->AddComponent<RestWatcher>();
             VehicleBuilder::Build(VehicleDesign{});
           }},
          {"empty", [] { GameObject::Create("Target"); }}};
}

class PlaceStep : public HostFixture {
protected:
  Result PlayIn(std::vector<SceneEntry> scenes, const std::string& script) {
    // The script's name shows up in error texts, which is why the tests look for "test.play:" and
    // a line number.
    const std::filesystem::path file = dir / "test.play";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the Host opens it.
    std::ofstream(file) << script;
    std::ostringstream out, err;
    Host host(std::move(scenes), out, err);
    Result r;
    r.code = host.Run({file.string(), "--prefs", prefs().string(), "--quiet"});
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

TEST_F(PlaceStep, ThePlayersVehicleStandsAtRestAtTheNamedPose) {
  // The wait lets the vehicle roll, and the one frame after the placing gives the watcher an
  // Update in which to see and log the result.
  const Result r = PlayIn(PlaceScenes(),
                          "wait 1\n"
                          "place Target\n"
                          "frames 1\n"
                          "expect log \"at rest at Target\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(PlaceStep, WithoutAPlayersVehicleItFails) {
  const Result r = PlayIn(PlaceScenes(), "start empty\nframes 1\nplace Target\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Has(r.err, "test.play:3: FAILED: place Target: there is no active object tagged \"Player\"")) << r.err;
}

TEST_F(PlaceStep, ABrokenJobTableStopsTheRunWithTheFileAndExitTwo) {
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(assets);
  std::ofstream(assets / "jobs.json") << "{\"_gmMissionsLevels\": []}";
  Assets::SetDirectory(assets.string());
  const Result r = PlayIn(CitydriveScenes(), "wait 1\nexpect scene garage\n");
  Assets::SetDirectory("");

  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(Has(r.err, "test.play:1: error: " + (assets / "jobs.json").string() +
                             ": \"_gmMissionsLevels\" has 0 cities, not 4"))
      << r.err;
  EXPECT_EQ(r.out, "0 passed, 0 failed\n");
}

// Every way the job table can fail to read ends the run with exit 2 and an error naming the file.
TEST_F(PlaceStep, AJobTableThatCannotBeReadStopsTheRunNamingTheFile) {
  const std::filesystem::path assets = dir / "assets", file = assets / "jobs.json";
  // The valid table is read before the directory is redirected, so each edited case differs from
  // it in one field alone.
  const std::string real = Slurp(std::filesystem::path(Assets::Directory()) / "jobs.json");
  // Replaces the first match only, hence city 0 job 0 in the second fault. The searched text must
  // occur in the file: otherwise find gives npos and replace throws std::out_of_range.
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string text = real;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // 1e400 is beyond a double (about 1.8e308), so the JSON parser itself refuses it. The twenty
  // nines exceed 64 bits but still parse as a floating number, so it is the check of the field
  // that refuses them.
  const std::pair<std::string, std::string> cases[] = {
      {changed("\"_timers\": 240", "\"_timers\": 1e400"), ": [json.exception.out_of_range.406] number overflow"},
      {changed("\"_trailerIndex\": 0", "\"_trailerIndex\": 99999999999999999999"),
       ": city 0 (Budapest) job 0: field \"_trailerIndex\" is too large"},
      {"/dev/zero", ": cannot be read: it is not a regular file"},  // a link to it, read at once
  };
  for (const auto& [text, fault] : cases) {
    // The file of the previous case has to go first, since create_symlink fails on a path that
    // already exists.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    if (text.starts_with("/dev/"))
      std::filesystem::create_symlink(text, file);
    else
      std::ofstream(file, std::ios::binary) << text;
    Assets::SetDirectory(assets.string());
    const Result r = PlayIn(CitydriveScenes(), "wait 1\nexpect scene garage\n");
    Assets::SetDirectory("");
    EXPECT_EQ(r.code, 2) << fault;
    EXPECT_TRUE(Has(r.err, "test.play:1: error: " + file.string() + fault)) << r.err;
  }
}

}  // namespace
}  // namespace host_test
