/*
 * Adds steps that set the state of Social and one that checks how many reports it was sent. The
 * actions run no frame and always pass. The expectation turns a name into its configured id
 * through AchievementTable and compares the count Social holds for that id.
 */
#include "app/host/SocialSteps.h"

#include <string>

#include "app/host/PlayRunner.h"
#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "game/jobs/Achievements.h"
#include "platform/services/Social.h"
#include "scenes/AchievementTable.h"

namespace {

using Role = StepDefinition::Role;

std::string Names() {
  std::string names;
  for (std::string_view n : Achievements::kNames) names += (names.empty() ? "" : ", ") + std::string(n);
  return names;
}

StepResult ExpectReports(PlayRunner&, const ScriptStep& step) {
  const std::string& name = step.Arg(0);
  const AchievementTable::Ids ids = AchievementTable::Load();
  const auto it = ids.find(name);
  // The argument is a Word, which accepts any text when the script is read, so an unknown name
  // shows up only here. It ends the run as a script error, not as a failed expectation.
  if (it == ids.end())
    throw ScriptError(step.line, "no achievement named " + ScriptText::QuoteShort(name) + " (names: " + Names() + ")");
  const int sent = Social::ReportsTo(it->second);
  const long long wanted = step.Count(1);
  // The count must match exactly: with 1 wanted, 2 reports fail as 0 do, and a wanted 0 checks
  // that none was sent.
  if (sent == wanted) return StepResult::Pass();
  return StepResult::Fail(std::to_string(sent) + " report" + (sent == 1 ? "" : "s") + " to " +
                          ScriptText::Quote(it->second));
}

}  // namespace

// StepTable::Add throws on a verb it already holds, so this may be called only once for a table.
void AddSocialSteps(StepTable& t) {
  t.Add(StepDefinition{"social signed-in",
                       {{ArgKind::Word, "NAME"}},
                       Role::Action,
                       false,
                       "the device's account is NAME and the game's user counts as signed in from now on",
                       [](PlayRunner&, const ScriptStep& s) {
                         Social::SetLocalUser(true, s.Arg(0));
                         return StepResult::Pass();
                       }});
  t.Add(StepDefinition{"social signed-out", {}, Role::Action, false, "the device has no account signed in",
                       [](PlayRunner&, const ScriptStep&) {
                         Social::SetLocalUser(false);
                         return StepResult::Pass();
                       }});
  t.Add(StepDefinition{"social reports",
                       {{ArgKind::Choice, "succeed|fail"}},
                       Role::Action,
                       false,
                       "whether the achievement service takes the reports sent from now on",
                       [](PlayRunner&, const ScriptStep& s) {
                         // The Choice check has already refused other words, so whatever is not
                         // "succeed" here is "fail".
                         Social::reportsSucceed = s.Arg(0) == "succeed";
                         return StepResult::Pass();
                       }});
  // Its Expectation role makes a match count as passed; the actions above leave that number
  // unchanged when they succeed.
  t.Add(StepDefinition{"expect reports",
                       {{ArgKind::Word, "NAME"}, {ArgKind::Count, "N"}},
                       Role::Expectation,
                       false,
                       "N reports were sent since the start to the id configured under NAME (achievement_trainee, ...)",
                       ExpectReports});
}
