/*
 * Plays a script's steps in order and writes what happens to the transcript. Run hands each step
 * to its definition's run function; the steps call back into the runner, where Wait, Frames and
 * Touch all go through Frame, the one place here that steps the World. Log lines arrive through
 * the sink and collect in logWindow_, which ExpectLog searches and consumes. The first failed
 * step, script error or asset error ends the run, and the summary follows.
 */
#include "app/host/PlayRunner.h"

#include <cmath>

#include "app/host/ObjectLookup.h"
#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "app/host/Transcript.h"
#include "platform/device/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
constexpr std::size_t kLogWindowLimit = 100000;
constexpr std::size_t kLogLinesShown = 5;
constexpr std::size_t kStepShown = 200;  // longer step texts are cut in the transcript
}  // namespace

PlayRunner::PlayRunner(const PlayScript& script, Transcript& transcript, int fps)
    : script_(script), transcript_(transcript), fps_(fps), dt_(1.0f / static_cast<float>(fps)) {
  // What the device logged while starting (the store's notices) counts as since the start.
  for (const LogEntry& entry : Log::Entries()) logWindow_.push_back(entry.text);
  // The earlier entries are copied first and the sink appends the later ones, so the window keeps
  // the order in which lines were written.
  InstallHooks();
}

// The scene hook is not removed from the World, so the shared flag is cleared: a hook called later
// sees false and leaves the destroyed runner alone.
PlayRunner::~PlayRunner() {
  *alive_ = false;
  Log::SetSink(nullptr);
  Application::SetUrlObserver(nullptr);
}

void PlayRunner::InstallHooks() {
  // Each lambda holds its own shared_ptr to the flag, which keeps it readable after alive_ itself
  // is gone.
  std::shared_ptr<bool> alive = alive_;
  Log::SetSink([this, alive](const LogEntry& entry) {
    if (!*alive) return;
    // At 100000 lines the oldest 50000 go at once, so the vector is not shifted for each new line.
    // An expect log can no longer match the dropped ones.
    if (logWindow_.size() >= kLogWindowLimit)
      logWindow_.erase(logWindow_.begin(), logWindow_.begin() + kLogWindowLimit / 2);
    logWindow_.push_back(entry.text);
    // A quiet transcript only loses the display; the line is already in the window, so expect log
    // gives the same result.
    if (!transcript_.quiet())
      transcript_.Line(std::string("log ") + Log::LevelName(entry.level) + ": " + ScriptText::Quote(entry.text));
  });
  Application::SetUrlObserver([this, alive](const std::string& url) {
    if (*alive) transcript_.Line("open url: " + ScriptText::Quote(url));
  });
  World::Current().AddSceneLoadedHook([this, alive](const Scene& scene) {
    if (*alive)
      transcript_.Line("scene loaded: " + ScriptText::Quote(scene.name) + " (build index " +
                       std::to_string(scene.buildIndex) + ")");
  });
}

RunOutcome PlayRunner::Run() {
  RunOutcome outcome;
  for (const ScriptStep& step : script_.steps) {
    const bool expectation = step.definition->role == StepDefinition::Role::Expectation;
    const std::string shown = std::to_string(step.line) + ": " + ScriptText::Clip(step.text, kStepShown);
    transcript_.Heading(step.headings);
    // An action is shown before it runs, so the log lines it causes appear below it. An
    // expectation waits for its verdict.
    if (!expectation) transcript_.Line(shown);

    StepResult result;
    try {
      result = RunStep(step);
    } catch (const ScriptError& e) {
      transcript_.Error(script_.name, e.line() ? e.line() : step.line, e.what());
      outcome.scriptError = true;
      break;
    } catch (const AssetError& e) {
      // A scene could not be built from its data; nothing further can be played.
      transcript_.Error(script_.name, step.line, e.what());
      outcome.dataError = true;
      break;
    }

    if (result.ok) {
      if (expectation) {
        ++outcome.passed;
        transcript_.Line(shown + "  -> ok");
      }
      continue;
    }
    ++outcome.failed;
    transcript_.Failure(script_.name, step.line, ScriptText::Clip(step.text, kStepShown) + ": " + result.seen);
    break;
  }
  // The comments after the last step are shown only when the whole script was played.
  if (outcome.failed == 0 && !outcome.scriptError && !outcome.dataError) transcript_.Heading(script_.closingHeadings);
  transcript_.Summary(outcome.passed, outcome.failed);
  return outcome;
}

// ScriptError is a std::runtime_error, so it must be rethrown ahead of the general handler;
// otherwise it would count as a failed step and the exit code would be 1 instead of 2.
StepResult PlayRunner::RunStep(const ScriptStep& step) {
  try {
    return step.definition->run(*this, step);
  } catch (const ScriptError&) {
    throw;
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& e) {
    // The engine guards game callbacks itself; what reaches here stopped the host's own work.
    return StepResult::Fail(std::string("the step stopped with an error: ") + e.what());
  }
}

void PlayRunner::Say(const std::string& text) { transcript_.Line(text); }

// ---- frames

void PlayRunner::Launch() {
  if (launched_) return;
  launched_ = true;
  if (startScene_.empty())
    SceneManager::LoadScene(0);
  else
    SceneManager::LoadScene(startScene_);
}

StepResult PlayRunner::Frame() {
  if (quit_) return StepResult::Fail("the application has quit; no more frames run");
  Launch();
  World::Current().Step(dt_);
  // The frame in which the application asks to quit still passes; the next one fails without
  // stepping the World.
  if (Application::quitRequested()) {
    quit_ = true;
    transcript_.Line("the application asked to quit");
  }
  return StepResult::Pass();
}

StepResult PlayRunner::Frames(long long count) {
  // A count of 0 runs no frame and passes, even after a quit.
  for (long long i = 0; i < count; ++i)
    if (StepResult r = Frame(); !r.ok) return r;
  return StepResult::Pass();
}

StepResult PlayRunner::Wait(double seconds) {
  // The fewest whole frames that cover the time; the epsilon keeps 0.5 s at 60 fps at 30 frames.
  return Frames(static_cast<long long>(std::ceil(seconds * fps_ - 1e-6)));
}

StepResult PlayRunner::Touch(std::function<bool()> action, std::string failure) {
  // Checked before posting, because after a quit Frame does not step the World and the posted
  // lambda would keep references to locals of a finished call.
  if (quit_) return Frame();
  bool done = false;
  World::Current().Post([&done, &action] { done = action(); });
  if (StepResult r = Frame(); !r.ok) return r;
  return done ? StepResult::Pass() : StepResult::Fail(std::move(failure));
}

// ---- look-ups

GameObject& PlayRunner::Resolve(const ScriptStep& step, std::size_t arg) const {
  const ObjectLookup::Result result = ObjectLookup::Find(step.Arg(arg));
  if (!result.found) throw ScriptError(step.line, ObjectLookup::Explain(step.Arg(arg), result));
  return *result.found;
}

StepResult PlayRunner::ExpectLog(int line, const std::string& text) {
  const std::string since = lastLogExpect_
                                ? "after the line the expect log of line " + std::to_string(lastLogExpect_) + " matched"
                                : "since the start";
  lastLogExpect_ = line;
  // The search goes on from the line after the match, so expectations in a row check the order.
  for (std::size_t i = 0; i < logWindow_.size(); ++i)
    if (logWindow_[i] == text) {
      // Erases up to and including the match: with a, b, c in the window, a match on b (i = 1)
      // removes two lines and leaves c.
      logWindow_.erase(logWindow_.begin(), logWindow_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return StepResult::Pass();
    }

  const std::vector<std::string>& window = logWindow_;
  std::string seen = "no such log line " + since;
  if (window.empty()) return StepResult::Fail(seen + " (nothing was logged)");
  seen += "; the last of " + std::to_string(window.size()) + " lines:";
  const std::size_t first = window.size() > kLogLinesShown ? window.size() - kLogLinesShown : 0;
  for (std::size_t i = first; i < window.size(); ++i) seen += " " + ScriptText::Quote(window[i]);
  return StepResult::Fail(seen);
}
