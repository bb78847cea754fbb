/*
 * Looks scenes up in the build table and leaves a load request with the World, which holds one
 * pending load. Nothing is built here; a bad index or an unknown name is logged and leaves the
 * pending load as it was.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
std::vector<SceneEntry>& table() {
  static std::vector<SceneEntry> t;
  return t;
}
}  // namespace

void SceneManager::SetBuildTable(std::vector<SceneEntry> t) { table() = std::move(t); }
const std::vector<SceneEntry>& SceneManager::buildTable() { return table(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(table().size()); }

void SceneManager::LoadScene(int buildIndex) {
  if (!InRange(table(), buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build settings");
    return;
  }
  World& w = World::Current();
  if (w.pendingLoad_.op) w.pendingLoad_.op->isDone = false;
  // No frames to wait and no operation, since the caller of a direct load gets nothing to watch.
  w.pendingLoad_ = World::PendingLoad{buildIndex, 0, nullptr};
}

void SceneManager::LoadScene(const std::string& name) {
  // The first scene of that name wins, and its position in the table is its build index.
  for (std::size_t i = 0; i < table().size(); ++i)
    if (table()[i].name == name) return LoadScene(static_cast<int>(i));
  Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (!InRange(table(), buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build settings");
    return op;
  }
  // At least one frame, even when asyncLoadFrames is 0 or less. The caller and the pending load
  // share the operation, so the caller can follow its state.
  op->framesLeft = std::max(1, asyncLoadFrames);
  World::Current().pendingLoad_ = World::PendingLoad{buildIndex, op->framesLeft, op};
  return op;
}

Scene SceneManager::GetActiveScene() { return World::Current().activeScene(); }
