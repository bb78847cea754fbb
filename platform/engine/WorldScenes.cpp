// Scene loads and unloads, and templates built into the active scene.
#include "platform/engine/World.h"

#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"

// ---- scenes

void World::LoadPending() {
  // A negative build index means that no load is pending.
  if (pendingLoad_.buildIndex < 0) return;
  // A load waits out its frames first: with framesLeft at 2, the first call drops it to 1, reports
  // half progress and returns, and the second drops it to 0 and loads in that same call.
  if (pendingLoad_.framesLeft > 0) {
    --pendingLoad_.framesLeft;
    if (pendingLoad_.op) pendingLoad_.op->progress = 0.5f;
    if (pendingLoad_.framesLeft > 0) return;
  }
  const int index = pendingLoad_.buildIndex;
  auto op = pendingLoad_.op;
  // The request is cleared before the scene is built, so one that the build or a hook puts here is
  // kept for a later call instead of being wiped at the end of this one.
  pendingLoad_ = PendingLoad{};
  const auto& table = SceneManager::buildTable();
  // A bad index is refused before anything is unloaded, so the active scene stays as it was.
  if (!InRange(table, index)) {
    Log::Error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
    return;
  }
  UnloadScene(activeScene_.handle);
  activeScene_ = Scene{table[static_cast<std::size_t>(index)].name, index, nextSceneHandle_++};
  BeginBuild();
  // Set just for the length of the build; both the normal and the throwing path put it back to 0
  // and close the build.
  buildScene_ = activeScene_.handle;
  try {
    table[static_cast<std::size_t>(index)].build();
  } catch (...) {
    buildScene_ = 0;
    EndBuild();
    throw;  // a broken scene is an error of the program, not of one callback
  }
  buildScene_ = 0;
  EndBuild();
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
  }
  for (auto& hook : sceneLoadedHooks_) hook(activeScene_);
}

void World::UnloadScene(int handle) {
  // Handle 0 belongs to no loaded scene. KeepAcrossLoads stamps it on objects, which is why the
  // match below passes them over.
  if (handle == 0) return;
  Scratch rootList(*this);
  std::vector<GameObject*>& roots = rootList.list;
  for (auto& o : objects_)
    if (o->scene_ == handle && !o->transform_->parent_ && o->life_->object) roots.push_back(o.get());
  // Disable for all, then destroy for all, as the engine does at an unload.
  for (GameObject* r : roots) {
    Scratch treeList(*this);
    CollectSubtree(*r, Siblings::Reversed, treeList.list, [](GameObject&) { return true; });
    DisableForDestroy(treeList.list);
  }
  for (GameObject* r : roots) DestroyObjectTree(*r);
  // With the objects gone, queued entries whose life record no longer points at an object are
  // dropped, and so are sequence slots that were emptied.
  std::erase_if(invokes_, [](const PendingInvoke& i) { return !i.life->object; });
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.life->object; });
  graveyard_.clear();
  componentGraveyard_.clear();
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

void World::KeepAcrossLoads(GameObject& root) {
  Scratch treeList(*this);
  // The visitor does the work, giving the whole subtree scene 0; the gathered list itself is not
  // used.
  CollectSubtree(root, Siblings::InOrder, treeList.list, [](GameObject& g) {
    g.scene_ = 0;
    return true;
  });
}

// ---- templates

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  if (!prefab) throw MissingReferenceError("the template to instantiate is not set");
  World& w = World::Current();
  // Naming, parenting and placing all happen before EndBuild, so the build closes on a finished
  // object. The catch closes it too, which keeps the two calls paired.
  w.BeginBuild();
  GameObject* root = nullptr;
  try {
    root = prefab.build();
  } catch (...) {
    w.EndBuild();
    throw;
  }
  if (root) {
    root->name = prefab.name + " (Clone)";
    for (auto& c : root->components()) c->name = root->name;
    // The parent is set first, so position and rotation are applied with the final parent in
    // place.
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
  }
  w.EndBuild();
  return root;
}
