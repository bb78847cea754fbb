#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return buildIndex >= 0; }
};

// An asynchronous load in progress.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
  int framesLeft = 1;
};

struct SceneEntry {
  std::string name;
  std::function<void()> build;  // creates the scene's objects with GameObject::Create
};

// Scenes by build index. A load takes effect at the start of a later frame; a newer request
// replaces one still pending.
class SceneManager {
public:
  static void SetBuildTable(std::vector<SceneEntry> table);
  static const std::vector<SceneEntry>& buildTable();
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
  // Frames an asynchronous load takes to complete (1 unless a test says otherwise).
  static inline int asyncLoadFrames = 1;
};
