#include "app/host/Host.h"

#include <filesystem>
#include <optional>

#include "app/host/BuiltinSteps.h"
#include "app/host/CommandLine.h"
#include "app/host/DemoScript.h"
#include "app/host/PlayRunner.h"
#include "app/host/PlayScript.h"
#include "app/host/ScriptError.h"
#include "app/host/Transcript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/services/Social.h"
#include "scenes/PlayOneScene.h"

namespace {

// A device as the command line describes it; every run starts from a fresh process state.
void SetUpDevice(const CommandLine& line, std::vector<SceneEntry> scenes) {
  Log::Clear();
  Application::Reset();
  Social::Reset();
  Application::SetInternetReachability(line.offline ? NetworkReachability::NotReachable
                                                    : NetworkReachability::ReachableViaLocalAreaNetwork);
  Random::InitState(line.seed);
  Screen::width = line.screenWidth;
  Screen::height = line.screenHeight;
  SceneManager::asyncLoadFrames = 1;
  SceneManager::SetBuildTable(std::move(scenes));
  PlayOneScene::truckMode = line.truck;
}

// Opens the store; what it reports while opening (a corrupt file moved aside) is printed even
// when quiet. Returns the path, or nothing after printing why it cannot be used.
std::optional<std::filesystem::path> OpenPrefs(const CommandLine& line, Transcript& transcript) {
  Log::SetSink([&transcript](const LogEntry& entry) {
    if (entry.level != LogLevel::Info) transcript.Notice(entry.text);
  });
  std::optional<std::filesystem::path> opened;
  try {
    const std::filesystem::path path = line.prefs ? std::filesystem::path(*line.prefs) : DefaultPrefsPath();
    PlayerPrefs::OpenFile(path);
    opened = path;
  } catch (const PrefsError& e) {
    transcript.Notice(std::string("cannot use the preferences store: ") + e.what());
  }
  Log::SetSink(nullptr);
  return opened;
}

// Tells of saves that fail, even when quiet: once when they start failing or fail otherwise, and
// once when a save works again. Lost progress is never silent.
class SaveWatch {
public:
  explicit SaveWatch(Transcript& transcript) : transcript_(transcript) {}

  void Flushed(bool saved) {
    if (saved) {
      if (!told_.empty())
        transcript_.Notice("the preferences are saved again (frame " + std::to_string(Time::frameCount) + ")");
      told_.clear();
      return;
    }
    const std::string& why = PlayerPrefs::LastSaveError();
    if (why == told_) return;
    told_ = why;
    transcript_.Notice("could not save the preferences (frame " + std::to_string(Time::frameCount) +
                       "), retrying every frame: " + why);
  }

private:
  Transcript& transcript_;
  std::string told_;
};

std::string Describe(const CommandLine& line, const PlayScript& script, const std::filesystem::path& prefs) {
  return "citydrive: " + script.name + ", screen " + std::to_string(line.screenWidth) + "x" +
         std::to_string(line.screenHeight) + ", " + std::to_string(line.fps) + " fps, " +
         (line.offline ? "offline" : "online") + ", seed " + std::to_string(line.seed) + ", preferences " +
         prefs.string();
}

}  // namespace

int Host::Run(const std::vector<std::string>& args) {
  const StepTable steps = BuiltinSteps();

  CommandLine line;
  try {
    line = CommandLine::Parse(args);
  } catch (const UsageError& e) {
    err_ << "citydrive: " << e.what() << "\nTry 'citydrive --help'." << std::endl;
    return 2;
  }
  if (line.help) {
    out_ << CommandLine::Help(steps) << std::flush;
    return 0;
  }
  if (scenes_.empty()) {
    err_ << "citydrive: there are no scenes to play" << std::endl;
    return 2;
  }
  SetUpDevice(line, scenes_);
  Transcript transcript(out_, err_, line.quiet);

  // The whole script is checked before anything is played or stored.
  PlayScript script;
  try {
    script = line.script ? PlayScript::Load(*line.script, steps) : PlayScript::Parse("demo", DemoScript(), steps);
  } catch (const ScriptError& e) {
    transcript.Error(line.script.value_or("demo"), e.line(), e.what());
    return 2;
  }

  const std::optional<std::filesystem::path> prefs = OpenPrefs(line, transcript);
  if (!prefs) return 2;

  RunOutcome outcome;
  SaveWatch saves(transcript);
  {
    World world;
    world.AddEndOfFrameHook([&saves] { saves.Flushed(PlayerPrefs::Flush()); });
    transcript.Header(Describe(line, script, *prefs));
    PlayRunner runner(script, transcript, line.fps);
    outcome = runner.Run();
  }
  // What the scenes wrote while being torn down is kept too; then the file is let go.
  const bool saved = PlayerPrefs::Flush();
  if (!saved)
    transcript.Notice("the run ends with changes to the preferences that could not be saved; they are lost: " +
                      PlayerPrefs::LastSaveError());
  PlayerPrefs::Use(nullptr);
  const int code = outcome.ExitCode();
  return code == 0 && !saved ? 3 : code;
}
