#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/Host.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Widgets.h"

// Small scenes that show what the runner does: a menu with buttons in every state, a label, a
// slider, two objects of one name, and a second scene to go to.
namespace host_test {

// Shows how many frames have run since the scene started.
struct FrameCounter : Behaviour {
  int frames = 0;
  void Update() override { GetComponent<Text>()->text = std::to_string(++frames); }
};

// Tells at creation what the app found when it started: the store, the screen, the network.
struct Greeter : Behaviour {
  void Awake() override {
    Log::Info("greeting " + PlayerPrefs::GetString("greeting", "none"));
    const bool online = Application::internetReachability() != NetworkReachability::NotReachable;
    Log::Info("device " + std::to_string(Screen::width) + "x" + std::to_string(Screen::height) +
              (online ? " online" : " offline"));
  }
};

// Logs the edges of the back key.
struct KeyWatcher : Behaviour {
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) Log::Info("escape pressed");
    if (Input::GetKeyUp(KeyCode::Escape)) Log::Info("escape released");
  }
};

// Switches its own object off in the Update of the scene's third frame.
struct HideInThirdFrame : Behaviour {
  int frames = 0;
  void Update() override {
    if (++frames == 3) gameObject()->SetActive(false);
  }
};

// Each button in a slot of its own along the bottom of the screen, so none covers another.
inline Button* AddButton(const char* name, Transform* parent, std::function<void()> onTap = {}) {
  static int slot = 0;
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, {80.0f, 40.0f}, {100.0f * static_cast<float>(slot++ % 12), 0.0f});
  auto* button = go->AddComponent<Button>();
  if (onTap) button->onClick.AddListener(std::move(onTap));
  return button;
}

inline void BuildMenu() {
  GameObject::Create("Greeter")->AddComponent<Greeter>();
  GameObject::Create("KeyWatcher")->AddComponent<KeyWatcher>();
  Transform* canvas = GameObject::Create("Canvas")->transform();
  AddButton("StartButton", canvas, [] {
    Log::Info("start pressed");
    SceneManager::LoadScene(1);
  });
  AddButton("PauseButton", canvas, [] { Time::timeScale = 0.0f; });
  AddButton("QuitButton", canvas, [] { Application::Quit(); });
  AddButton("LinkButton", canvas, [] { Application::OpenURL("https://example.com/a\r"); });
  AddButton("LockedButton", canvas)->interactable = false;
  AddButton("HideMeButton", canvas, [] { GameObject::Find("Label")->SetActive(false); });
  AddButton("FleetingButton", canvas, [] { Log::Info("fleeting pressed"); })
      ->gameObject()->AddComponent<HideInThirdFrame>();

  // A button under a picture drawn after it, one that takes no taps, and one off the screen.
  Button* under = AddButton("UnderButton", canvas);
  GameObject* curtain = GameObject::Create("Curtain", canvas);
  curtain->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, {80.0f, 40.0f},
                                                under->GetComponent<RectTransform>()->anchoredPosition());
  curtain->AddComponent<Image>();
  AddButton("GhostButton", canvas)->raycastTarget = false;
  GameObject::Create("BareButton", canvas)->AddComponent<Button>();

  GameObject* hidden = GameObject::Create("Hidden", canvas);
  AddButton("HiddenButton", hidden->transform());
  hidden->SetActive(false);

  GameObject* label = GameObject::Create("Label", canvas);
  label->AddComponent<Text>()->text = "Hello\nWorld";
  GameObject* counter = GameObject::Create("Counter", canvas);
  counter->AddComponent<Text>();
  counter->AddComponent<FrameCounter>();
  GameObject::Create("Volume", canvas)->AddComponent<Slider>()->SetValue(0.5f);

  GameObject::Create("Twin", GameObject::Create("A", canvas)->transform());
  GameObject::Create("Twin", GameObject::Create("B", canvas)->transform());
}

inline std::vector<SceneEntry> MiniScenes() {
  return {{"menu", BuildMenu}, {"game", [] { GameObject::Create("Player"); }}};
}

class HostFixture : public ::testing::Test {
protected:
  struct Result {
    int code = -1;
    std::string out;
    std::string err;
  };

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-host-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path prefs() const { return dir / "prefs.db"; }

  // Plays `script` from a file in a fresh store (the same one across calls of one test).
  Result Play(const std::string& script, std::vector<std::string> options = {}) {
    const std::filesystem::path file = dir / "test.play";
    std::ofstream(file) << script;
    std::vector<std::string> args{file.string(), "--prefs", prefs().string()};
    args.insert(args.end(), options.begin(), options.end());
    return Run(args);
  }

  Result Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Host host(MiniScenes(), out, err);
    Result r;
    r.code = host.Run(args);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
};

}  // namespace host_test
