/*
 * Defines the script steps that set how the connection and the ad networks behave, and those that
 * compare the networks' counters with expected numbers. Each step is a table entry with its
 * argument kinds, a help text and a function to run; the ads step carries a check function
 * besides. CheckAds() rejects bad combinations with a ScriptError, and SetAds() relies on that
 * when it reads values without testing them. The settings live in AdNetworks and Application, so
 * the steps themselves hold no state.
 */
#include "app/host/AdSteps.h"

#include "app/host/PlayRunner.h"
#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "platform/engine/Application.h"
#include "platform/services/AdNetworks.h"

namespace {

using Role = StepDefinition::Role;

constexpr long long kMaxDelayFrames = 100000;

// The lookup is dereferenced untested, which relies on the first argument being one of the choices
// listed in AddAdSteps().
AdNetwork NetworkOf(const ScriptStep& step) { return *AdNetworks::FromName(step.Arg(0)); }

// Which settings take a value, and which network each one is for.
void CheckAds(const ScriptStep& step) {
  const std::string& what = step.Arg(1);
  // The value is the optional third argument: "ads admob delay 5" has one, "ads admob fill" has
  // none.
  const bool hasValue = step.args.size() > 2;
  if (what == "fail" && !hasValue) throw ScriptError(step.line, "ads fail needs the error \"MESSAGE\"");
  if (what == "delay") {
    if (!hasValue) throw ScriptError(step.line, "ads delay needs FRAMES");
    // Text that does not parse is caught before the number is used. 0 and 100000 pass, -1 and
    // 100001 throw; the upper limit also lets SetAds() narrow the number to int without loss.
    const auto n = ScriptText::ParseWhole(step.Arg(2));
    if (!n || *n < 0 || *n > kMaxDelayFrames)
      throw ScriptError(step.line, "bad FRAMES " + ScriptText::QuoteShort(step.Arg(2)) + ": must be a whole number from 0 to " +
                                       std::to_string(kMaxDelayFrames));
  }
  if ((what == "fill" || what == "ready" || what == "not-ready") && hasValue)
    throw ScriptError(step.line, "ads " + what + " takes no value, got " + ScriptText::QuoteShort(step.Arg(2)));
  // So "ads third ready" passes and "ads admob ready" throws, while fill, fail and delay are open
  // to all three networks.
  if ((what == "ready" || what == "not-ready") && step.Arg(0) != "third")
    throw ScriptError(step.line, "ads " + what + " is for the third network only; admob and audience load their ads");
}

StepResult SetAds(PlayRunner&, const ScriptStep& step) {
  AdNetworkSetup& setup = AdNetworks::Setup(NetworkOf(step));
  const std::string& what = step.Arg(1);
  if (what == "fill") {
    setup.fill = true;
  } else if (what == "fail") {
    // The flag and the message are set together. A later fill turns only the flag back and leaves
    // the stored message alone.
    setup.fill = false;
    setup.failMessage = step.Arg(2);
  } else if (what == "ready" || what == "not-ready") {
    setup.ready = what == "ready";
  } else {
    // With the choices the step allows, only delay is left here, and CheckAds() has required a
    // value that parses and is in range.
    setup.frames = static_cast<int>(*ScriptText::ParseWhole(step.Arg(2)));
  }
  return StepResult::Pass();
}

// The pointer to member picks the counter, so loads and shows share one comparison. The match is
// exact: with 3 seen, an expected 2 fails with "saw 3".
StepResult ExpectTally(const ScriptStep& step, int AdNetworkRecord::*field) {
  const int seen = AdNetworks::Record(NetworkOf(step)).*field;
  if (seen == step.Count(1)) return StepResult::Pass();
  return StepResult::Fail("saw " + std::to_string(seen));
}

}  // namespace

void AddAdSteps(StepTable& t) {
  // These names must stay in line with what NetworkOf() can look up and with the "third" that
  // CheckAds() compares.
  const StepArg network{ArgKind::Choice, "admob|audience|third"};

  t.Add(StepDefinition{"network", {{ArgKind::Choice, "online|offline"}}, Role::Action, false,
                       "the device has a network or none, from now on",
                       [](PlayRunner&, const ScriptStep& s) {
                         Application::SetInternetReachability(s.Arg(0) == "online"
                                                                  ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                  : NetworkReachability::NotReachable);
                         return StepResult::Pass();
                       }});

  StepDefinition ads{"ads",
                     {network,
                      {ArgKind::Choice, "fill|fail|ready|not-ready|delay"},
                      {.kind = ArgKind::Word, .placeholder = "\"MESSAGE\"|FRAMES", .optional = true}},
                     Role::Action,
                     false,
                     "how that network answers from now on: loads fill, or fail with the error MESSAGE (the third "
                     "network's shows end failed); the third network's placements ready or not; FRAMES until a "
                     "load's result and until a shown ad closes (1 at start)",
                     SetAds};
  // The check has to be attached before the move, since the definition belongs to the table
  // afterwards.
  ads.check = CheckAds;
  t.Add(std::move(ads));

  t.Add(StepDefinition{"expect ad-loads", {network, {ArgKind::Count, "N"}}, Role::Expectation, false,
                       "loads that network has started since the run began, all formats together",
                       [](PlayRunner&, const ScriptStep& s) { return ExpectTally(s, &AdNetworkRecord::loads); }});
  t.Add(StepDefinition{"expect ad-shows", {network, {ArgKind::Count, "N"}}, Role::Expectation, false,
                       "ads that network has shown since the run began, all formats together (a banner when it "
                       "appears)",
                       [](PlayRunner&, const ScriptStep& s) { return ExpectTally(s, &AdNetworkRecord::shows); }});
  t.Add(StepDefinition{"expect banners", {{ArgKind::Count, "N"}}, Role::Expectation, false,
                       "ad banners on the screen now, every network",
                       [](PlayRunner&, const ScriptStep& s) {
                         // This counts over all networks, so the step has no network argument and
                         // the expected number is argument 0, not 1 as in ExpectTally().
                         const int seen = AdNetworks::BannersOnScreen();
                         if (seen == s.Count(0)) return StepResult::Pass();
                         return StepResult::Fail("saw " + std::to_string(seen));
                       }});
}
