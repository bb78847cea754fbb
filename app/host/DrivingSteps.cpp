/*
 * Registers the steps that steer, drive and check the player's vehicle. Each step looks the
 * vehicle up again when it runs, so no pointer is kept from one step to the next, and a missing
 * vehicle becomes a failed result with its reason. Pedal and steer set an input and return at
 * once, and the expectations compare the state as it stands. Drive is the one that asks the runner
 * for frames, one at a time, with an autopilot at the controls.
 */
#include "app/host/DrivingSteps.h"

#include <cmath>
#include <string>

#include "app/host/Autopilot.h"
#include "app/host/PlayRunner.h"
#include "app/host/ScriptText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using Role = StepDefinition::Role;
using ScriptText::FormatNumber;
using ScriptText::Quote;

// The vehicle the player drives: the object tagged "Player" with its controller.
VehicleController* PlayerVehicle(std::string& why) {
  // The reason is written only when null is returned, so callers can pass it straight to Fail.
  GameObject* vehicle = GameObject::FindWithTag("Player");
  if (!vehicle) {
    why = "there is no active object tagged \"Player\"";
    return nullptr;
  }
  auto* controller = vehicle->GetComponent<VehicleController>();
  if (!controller) why = Quote(vehicle->Path()) + " (tagged \"Player\") has no vehicle controller";
  return controller;
}

constexpr long long kStuckSeconds = 20;
constexpr double kProgressSeconds = 10.0;  // of game time between two progress lines of a drive

std::string Kmh(float kmh) { return FormatNumber(std::round(kmh * 10.0f) / 10.0f) + " km/h"; }
std::string Metres(float m) { return FormatNumber(std::round(m * 10.0f) / 10.0f) + " m"; }

StepResult Pedal(PlayRunner&, const ScriptStep& step) {
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  v->SetPedal(static_cast<float>(step.Number(0)));
  return StepResult::Pass();
}

StepResult Steer(PlayRunner&, const ScriptStep& step) {
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  v->SetSteer(static_cast<float>(step.Number(0)));
  return StepResult::Pass();
}

// Ends in one of five ways: arrival, a lost vehicle, a frame that fails, no headway, or the time
// limit. Once the loop has begun, each return except the one for a lost vehicle releases the pilot
// first; keep that when adding another.
StepResult Drive(PlayRunner& runner, const ScriptStep& step) {
  GameObject& target = runner.Resolve(step, 0);
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  {
    // Asked before any frame is played, so a drive that cannot begin fails at once. The probe is
    // gone before the real pilot is made.
    Autopilot probe(*v, target);
    if (const std::string why = probe.Hindrance(); !why.empty())
      return StepResult::Fail("cannot drive " + Quote(v->gameObject()->Path()) + ": " + why);
  }

  Autopilot pilot(*v, target);
  // The frames played below may destroy the vehicle, so from here on its speed is read through
  // this reference, tested first, and not through the plain pointer.
  Ref<VehicleController> vehicle(v);
  // By the rule in the step's help, 500 m takes 30 s at 60 km/h, so the limit is 30 + 2 * 30 = 90
  // s, or 5400 frames at 60 fps. Part of a frame rounds up.
  const long long frames = static_cast<long long>(std::ceil(pilot.boundSeconds() * static_cast<float>(runner.fps())));
  const long long patience = kStuckSeconds * runner.fps();
  float closest = pilot.distance();
  long long closestAt = 0;
  std::string failure;
  const std::string said = "drive " + ScriptText::Clip(step.Arg(0)) + ": ";
  const double started = Time::time;
  double nextProgress = started + kProgressSeconds;
  for (long long i = 0; i < frames && failure.empty(); ++i) {
    // The pilot acts before the frame is played, so a vehicle that has already arrived passes
    // without using one.
    const Autopilot::State state = pilot.Drive();
    if (state == Autopilot::State::Arrived) {
      pilot.Release();
      runner.Say(said + "arrived after " + FormatNumber(std::round((Time::time - started) * 10.0) / 10.0) + " s, " +
                 Metres(pilot.distance()) + " from its middle");
      return StepResult::Pass();
    }
    if (state == Autopilot::State::Lost) return StepResult::Fail("the vehicle is gone");
    if (StepResult r = runner.Frames(1); !r.ok) {
      pilot.Release();
      return r;
    }
    if (Time::time >= nextProgress && vehicle) {
      runner.Say(said + Metres(pilot.distance()) + " to go at " + Kmh(std::abs(vehicle->speed())));
      // Stepping from the planned time, not the current one, keeps the lines from drifting: after
      // one at 10.02 s the next is due at 20 s.
      nextProgress += kProgressSeconds;
    }
    // A drive that gets no metre closer for a while is stuck; say so at once.
    if (pilot.distance() < closest - 1.0f) {
      // Small gains add up because the mark stays put until more than a metre is won: from 50 m,
      // 49.5 changes nothing, while 48.9 becomes the new mark and restarts the wait.
      closest = pilot.distance();
      closestAt = i;
    } else if (i - closestAt > patience) {
      failure = "stuck for " + std::to_string(kStuckSeconds) + " s";
    }
  }
  pilot.Release();
  // No failure so far means that the loop used up all its frames.
  if (failure.empty()) failure = "did not arrive within " + FormatNumber(std::ceil(pilot.boundSeconds())) + " s";
  const float speed = vehicle ? std::abs(vehicle->speed()) : 0.0f;
  failure += ": " + Metres(pilot.distance()) + " away at " + Kmh(speed);
  if (const std::string why = pilot.Hindrance(); !why.empty()) failure += "; " + why;
  return StepResult::Fail(failure);
}

// Driving backwards counts as speed too. Both comparisons are strict and use the unrounded value,
// so exactly 30 km/h fails speed-below 30 as well as speed-above 30.
StepResult ExpectSpeed(const ScriptStep& step, bool below) {
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  const float kmh = std::abs(v->speed());
  const double limit = step.Number(0);
  if (below ? kmh < limit : kmh > limit) return StepResult::Pass();
  return StepResult::Fail("saw " + Kmh(kmh));
}

StepResult ExpectNear(PlayRunner& runner, const ScriptStep& step) {
  GameObject& target = runner.Resolve(step, 0);
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  const glm::vec3 gap = target.transform()->position() - v->transform()->position();
  // Height is left out: a gap of 3 across, 10 up and 4 along counts as 5 m.
  const float metres = std::hypot(gap.x, gap.z);
  if (metres <= step.Number(1)) return StepResult::Pass();
  return StepResult::Fail("the vehicle is " + Metres(metres) + " away");
}

StepResult ExpectAt(PlayRunner& runner, const ScriptStep& step) {
  const glm::vec3 a = runner.Resolve(step, 0).transform()->position();
  const glm::vec3 b = runner.Resolve(step, 1).transform()->position();
  // Unlike the check above, this one includes height.
  if (glm::distance(a, b) <= 0.01f) return StepResult::Pass();
  return StepResult::Fail("it stands " + Metres(glm::distance(a, b)) + " away");
}

StepResult ExpectControl(const bool wanted) {
  std::string why;
  VehicleController* v = PlayerVehicle(why);
  if (!v) return StepResult::Fail(why);
  // Control needs both flags, so not-under-control passes as soon as either one is off.
  const bool driving = v->canControl && v->engineRunning;
  if (driving == wanted) return StepResult::Pass();
  return StepResult::Fail(std::string("the vehicle has control ") + (v->canControl ? "on" : "off") + " and its engine " +
                          (v->engineRunning ? "running" : "stopped"));
}

StepDefinition Action(std::string verb, std::vector<StepArg> args, std::string help,
                      std::function<StepResult(PlayRunner&, const ScriptStep&)> run) {
  return StepDefinition{std::move(verb), std::move(args), Role::Action, false, std::move(help), std::move(run)};
}

StepDefinition Expect(std::string what, std::vector<StepArg> args, std::string help,
                      std::function<StepResult(PlayRunner&, const ScriptStep&)> run) {
  return StepDefinition{"expect " + std::move(what), std::move(args), Role::Expectation, false, std::move(help),
                        std::move(run)};
}

}  // namespace

// The order of the arguments here is the order in which the step functions read them: near takes
// its object from index 0 and its metres from index 1.
void AddDrivingSteps(StepTable& t) {
  const StepArg name{ArgKind::Word, "NAME"};
  const StepArg kmh{ArgKind::Number, "KMH", 0.0, 1000.0};

  t.Add(Action("pedal", {{ArgKind::Number, "VALUE", 0.0, 1.0}},
               "the HUD's one pedal on the player vehicle, 0..1: gas in forward gear, brake in reverse", Pedal));
  t.Add(Action("steer", {{ArgKind::Number, "VALUE", -1.0, 1.0}}, "steering of the player vehicle, -1 (left) .. 1 (right)",
               Steer));
  t.Add(Action("drive", {name},
               "autopilot: drives the player vehicle to the object and stops it there (fails when it cannot "
               "arrive within 30 s plus twice the time at 60 km/h)",
               Drive));
  t.Add(Expect("speed-below", {kmh}, "the player vehicle is slower than KMH",
               [](PlayRunner&, const ScriptStep& s) { return ExpectSpeed(s, true); }));
  t.Add(Expect("speed-above", {kmh}, "the player vehicle is faster than KMH",
               [](PlayRunner&, const ScriptStep& s) { return ExpectSpeed(s, false); }));
  t.Add(Expect("near", {name, {ArgKind::Number, "METRES", 0.0, 1e6}},
               "the player vehicle's middle is within METRES of the object on the ground", ExpectNear));
  t.Add(Expect("at", {name, {ArgKind::Word, "OTHER"}}, "the object stands where OTHER stands (within 0.01 m)",
               ExpectAt));
  t.Add(Expect("under-control", {}, "the player vehicle has control and its engine running",
               [](PlayRunner&, const ScriptStep&) { return ExpectControl(true); }));
  t.Add(Expect("not-under-control", {}, "the player vehicle lacks control or its engine is stopped",
               [](PlayRunner&, const ScriptStep&) { return ExpectControl(false); }));
}
