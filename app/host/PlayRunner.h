#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/PlayScript.h"
#include "app/host/StepDefinition.h"

class GameObject;
class Transcript;

// How a run ended. Exit codes: 0 all passed, 1 a failure, 2 a script error or a data file of
// the game (an asset a scene loads) that does not fit.
struct RunOutcome {
  int passed = 0;
  int failed = 0;
  bool scriptError = false;
  bool dataError = false;
  int ExitCode() const { return scriptError || dataError ? 2 : failed > 0 ? 1 : 0; }
};

// Plays a checked script against the current World: the app starts in its first scene at the
// first frame, so steps before it (the store's, say) act before anything is created. Stops at
// the first failure or script error. While it lives it is the log's sink and the link observer,
// and it is told of scene loads.
class PlayRunner {
public:
  PlayRunner(const PlayScript& script, Transcript& transcript, int fps);
  ~PlayRunner();
  PlayRunner(const PlayRunner&) = delete;
  PlayRunner& operator=(const PlayRunner&) = delete;

  RunOutcome Run();

  // ---- for the steps
  // The scene the first frame loads, instead of build index 0.
  void StartIn(const std::string& scene) { startScene_ = scene; }
  StepResult Frames(long long count);
  // Frames for at least that much real time, whatever the time scale.
  StepResult Wait(double seconds);
  // Runs `action` where a finger's input lands, in the tap phase of one frame, and ends that
  // frame; fails with `failure` when the action returns false.
  StepResult Touch(std::function<bool()> action, std::string failure);
  // The object argument `arg` names; throws ScriptError when it names none or several.
  GameObject& Resolve(const ScriptStep& step, std::size_t arg) const;
  // Passes when a log line equal to `text` was written after the line the previous expect log
  // matched (or since the start); the search goes on from the line after this match.
  StepResult ExpectLog(int line, const std::string& text);

  // A line of the transcript from a step (a drive's progress, say).
  void Say(const std::string& text);

  bool launched() const { return launched_; }
  int fps() const { return fps_; }

private:
  StepResult Frame();
  void Launch();
  void InstallHooks();
  StepResult RunStep(const ScriptStep& step);

  const PlayScript& script_;
  Transcript& transcript_;
  int fps_;
  float dt_;
  std::string startScene_;
  bool launched_ = false;
  bool quit_ = false;
  std::vector<std::string> logWindow_;
  int lastLogExpect_ = 0;  // line of the previous expect log; 0 for the start
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the World's hooks outlive us
};
