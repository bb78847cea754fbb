/*
 * Drives a real vehicle through a physics yard by script and checks what the drive, pedal, steer
 * and speed steps do and report. BuildYard makes the scene, PlayYard writes a script to the test's
 * own directory and runs a Host on it, and the tests read the exit code and the two captured
 * streams. The yard offers a target in the open, one that needs a detour and one that cannot be
 * reached, so both arrival and giving up are covered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/HostFixture.h"
#include "game/core/PlayManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void Wall(const char* name, glm::vec3 at, glm::vec3 size) {
  GameObject* wall = GameObject::Create(name);
  wall->transform()->SetLocalPosition(at);
  wall->AddComponent<BoxCollider>()->SetSize(size);
}

// A yard: the manager with its two gear indicators, a bus facing +z, a target straight ahead, one
// behind a wall across the way, and one shut in by four walls.
void BuildYard() {
  auto* pm = GameObject::Create("PlayManager")->AddComponent<PlayManager>();
  pm->GFI = GameObject::Create("GFI");
  pm->GBI = GameObject::Create("GBI");
  pm->GBI->SetActive(false);
  VehicleParts bus = VehicleBuilder::Build(VehicleDesign{});
  // The indicators are looked up through PlayManager::instance at each call, so the callbacks hold
  // no pointer of their own to the scene's objects.
  bus.controller->forwardGearIndicator = [] { return PlayManager::instance->GFI.get(); };
  bus.controller->reverseGearIndicator = [] { return PlayManager::instance->GBI.get(); };

  GameObject::Create("Ahead")->transform()->SetLocalPosition({0.0f, 0.0f, 80.0f});
  GameObject::Create("BehindWall")->transform()->SetLocalPosition({0.0f, 0.0f, 200.0f});
  // The wall lies across the straight line from Ahead at z 80 to BehindWall at z 200. It is 30
  // wide around x 0, so the bus must swing more than 15 to one side to pass it.
  Wall("Wall", {0.0f, 5.0f, 140.0f}, {30.0f, 10.0f, 4.0f});
  GameObject::Create("Pen")->transform()->SetLocalPosition({-300.0f, 0.0f, 0.0f});
  // The pen's walls are 64 long but their opposite pairs stand 60 apart, so they overlap at the
  // corners and leave no gap.
  Wall("PenN", {-300.0f, 5.0f, 30.0f}, {64.0f, 10.0f, 4.0f});
  Wall("PenS", {-300.0f, 5.0f, -30.0f}, {64.0f, 10.0f, 4.0f});
  Wall("PenE", {-270.0f, 5.0f, 0.0f}, {4.0f, 10.0f, 64.0f});
  Wall("PenW", {-330.0f, 5.0f, 0.0f}, {4.0f, 10.0f, 64.0f});
}

class DrivingSteps : public HostFixture {
protected:
  // Works like Play of the fixture, but with the yard as the one scene, and quiet unless told
  // otherwise because the progress lines matter to a single test.
  Result PlayYard(const std::string& script, bool quiet = true) {
    const std::filesystem::path file = dir / "test.play";
    std::ofstream(file) << script;
    std::ostringstream out, err;
    Host host({{"yard", BuildYard}}, out, err);
    Result r;
    std::vector<std::string> args{file.string(), "--prefs", prefs().string()};
    if (quiet) args.push_back("--quiet");
    r.code = host.Run(args);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

TEST_F(DrivingSteps, TheAutopilotStopsOnTheTargetAndGoesRoundWalls) {
  const Result r = PlayYard(
      "frames 2\n"
      "drive Ahead\n"
      "expect near Ahead 2.5\n"
      "expect speed-below 0.5\n"
      "expect active GFI\n"
      "drive BehindWall\n"
      "expect near BehindWall 2.5\n"
      "expect speed-below 0.5\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // The expect steps are what is counted. The two drives add nothing to the total when they
  // arrive.
  EXPECT_TRUE(Has(r.out, "5 passed, 0 failed")) << r.out;
}

// Lines a person can follow: one every 10 s of game time while driving, then the arrival.
TEST_F(DrivingSteps, ADriveTellsItsProgressAndItsArrival) {
  const Result r = PlayYard("frames 2\ndrive BehindWall\n", false);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  std::vector<std::pair<double, std::string>> said;  // game time, text
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (const auto at = line.find("] drive BehindWall: "); at != std::string::npos)
      said.emplace_back(std::stod(line.substr(1)), line.substr(at + 2));
  ASSERT_GE(said.size(), 2u) << r.out;
  // The last line is the arrival and may come at any time, so the loop stops before it. Entry 0 is
  // due at 10 s and entry 1 at 20 s, and the tolerance leaves room for the frames that run before
  // the drive begins.
  for (std::size_t i = 0; i + 1 < said.size(); ++i) {
    EXPECT_NEAR(said[i].first, 10.0 * static_cast<double>(i + 1), 0.05) << said[i].second;
    EXPECT_THAT(said[i].second, testing::MatchesRegex(R"(drive BehindWall: [0-9.]+ m to go at [0-9.]+ km/h)"));
  }
  EXPECT_THAT(said.back().second,
              testing::MatchesRegex(R"(drive BehindWall: arrived after [0-9.]+ s, [0-9.]+ m from its middle)"));
  EXPECT_EQ(PlayYard("frames 2\ndrive BehindWall\n").out, "0 passed, 0 failed\n") << "quiet as before";
}

TEST_F(DrivingSteps, ADriveThatCannotArriveFailsSayingHowFarItGot) {
  // Reaching Pen is impossible, so the run ends only because the drive gives up after 20 s without
  // getting on. That is a failed step, code 1, not a script error.
  const Result r = PlayYard("frames 2\ndrive Pen\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Has(r.out + r.err, "test.play:2")) << r.out << r.err;
  EXPECT_TRUE(Has(r.out + r.err, "drive Pen: stuck for 20 s:")) << r.out << r.err;
  EXPECT_TRUE(Has(r.out + r.err, " m away at ")) << r.out << r.err;
}

TEST_F(DrivingSteps, PedalAndSteerOutsideTheirRangesAreScriptErrors) {
  // A number out of range gives code 2 even in an expect step: -1 is refused as an argument and
  // not compared with the speed.
  for (const char* line : {"pedal 1.5", "pedal -0.1", "steer 2", "expect speed-below -1"}) {
    const Result r = PlayYard(std::string("frames 1\n") + line + "\n");
    EXPECT_EQ(r.code, 2) << line;
    EXPECT_TRUE(Has(r.out + r.err, "test.play:2")) << line << r.out << r.err;
    EXPECT_TRUE(Has(r.out + r.err, "must be from")) << line << r.out << r.err;
  }
}

// Pedal and steer keep their values through the wait, so a single setting of each drives the bus
// for three seconds. The speed is held between two bounds, since its exact value depends on the
// physics.
TEST_F(DrivingSteps, PedalAndSteerDriveTheBusAndTheSpeedIsExpected) {
  const Result r = PlayYard(
      "frames 2\n"
      "pedal 1\n"
      "steer 0.5\n"
      "wait 3\n"
      "expect speed-above 30\n"
      "expect speed-below 60\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
}

// A held vehicle is reported at once, with what holds it.
TEST_F(DrivingSteps, AHeldVehicleCannotBeDriven) {
  std::ofstream(dir / "held.play") << "frames 2\ndrive Ahead\n";
  std::ostringstream out, err;
  // This test needs a Host of its own because the body has to be made kinematic after BuildYard
  // has created it. The vehicle is found by its tag, while the message gives its object name.
  Host host({{"yard",
              [] {
                BuildYard();
                GameObject::FindWithTag("Player")->GetComponent<Rigidbody>()->SetKinematic(true);
              }}},
            out, err);
  EXPECT_EQ(host.Run({(dir / "held.play").string(), "--prefs", prefs().string(), "--quiet"}), 1);
  EXPECT_TRUE(Has(out.str() + err.str(), "cannot drive \"Vehicle\": its body is held (kinematic)")) << out.str() << err.str();
}

}  // namespace
}  // namespace host_test
