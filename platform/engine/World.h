#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

// A part of the engine that runs at fixed places of the frame (physics, tweens, visibility).
class WorldSystem {
public:
  virtual ~WorldSystem() = default;
  virtual void FixedStep() {}
  virtual void Animate() {}     // after sequences and delayed calls, before LateUpdate
  virtual void Visibility() {}  // after OnGUI
  virtual void ObjectDestroyed(GameObject&) {}
};

// The frame loop and the owner of every object. One World is current at a time.
class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // One frame of `dt` unscaled seconds.
  void Step(float dt);
  // Steps frames until `seconds` of unscaled time have passed.
  void Run(float seconds, float dt = 1.0f / 60.0f);

  // While building, components get Awake / OnEnable only when the outermost build ends.
  void BeginBuild();
  void EndBuild();

  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
    systems_.push_back({std::type_index(typeid(T)), std::make_unique<T>()});
    return static_cast<T&>(*systems_.back().system);
  }

  // Runs after Update in this frame's tap phase (the host's taps and other posted input).
  void Post(std::function<void()> action);
  // Runs after the end-of-frame sweep of every frame (the preferences write).
  void AddEndOfFrameHook(std::function<void()> hook);
  // Told after every scene load with the new scene.
  void AddSceneLoadedHook(std::function<void(const Scene&)> hook);

  // Runs `fn` as one engine callback: an exception ends it with an error line in the log.
  template <class F>
  static void Guard(const Object* who, const char* what, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportFault(who, what, e.what());
    }
  }
  static void ReportFault(const Object* who, const char* what, const char* message);

  // Every object, in creation order, active or not, of every loaded scene.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if ((includeInactive || o->activeInHierarchy()) && !o->IsDestroying())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if ((includeInactive || o->activeInHierarchy()) && !o->IsDestroying())
        for (auto* c : o->GetComponents<T>()) out.push_back(c);
    return out;
  }
  std::size_t sequenceCount() const { return sequences_.size(); }
  std::size_t invokeCount() const { return invokes_.size(); }

  Scene activeScene() const { return activeScene_; }

private:
  // A clock this close below a deadline has reached it: the clocks are sums of float frame
  // times, and a wait of exactly n frames must not slip by one.
  static constexpr double kDueTolerance = 1e-9;
  static bool IsDue(double clock, double deadline) { return clock + kDueTolerance >= deadline; }

  friend class Object;
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;
  friend class SceneManager;
  friend GameObject* Instantiate(const struct Prefab&, const glm::vec3&, const glm::quat&, Transform*);

  struct RunningSequence {
    std::int64_t id;
    Behaviour* owner;
    std::shared_ptr<ObjectLife> life;
    Sequence::Handle handle;
  };
  struct PendingInvoke {
    Behaviour* target;
    std::shared_ptr<ObjectLife> life;
    std::string method;
    double due;
    float rate;  // < 0: once
  };
  struct DelayedDestroy {
    std::shared_ptr<ObjectLife> life;
    double due;
  };
  struct SystemSlot {
    std::type_index type;
    std::unique_ptr<WorldSystem> system;
  };
  struct PendingLoad {
    int buildIndex = -1;
    int framesLeft = 0;
    std::shared_ptr<AsyncOperation> op;
  };

  GameObject* NewObject(std::string name, Transform* parent);
  void ComponentAdded(Component* c);
  void MarkSubtree(GameObject& root, bool active, std::vector<GameObject*>& changed);
  void KeepAcrossLoads(GameObject& root);
  void Activate(GameObject& go);  // subtree became active in the hierarchy
  void Deactivate(GameObject& go);
  void AwakeAndEnable(Behaviour& b);
  void CallEnable(Behaviour& b);
  void CallDisable(Behaviour& b);
  void RequestDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  void DestroyObjectTree(GameObject& go);
  void DisableForDestroy(const std::vector<GameObject*>& tree);
  void DestroyComponent(Component& c);
  void Sweep();
  void LoadPending();
  void UnloadScene(int handle);
  std::int64_t StartSequence(Behaviour& owner, Sequence s);
  void StopSequencesOf(const Behaviour* owner);
  void StopSequence(std::int64_t id);
  void QueueInvoke(Behaviour& target, std::string_view method, float delay, float rate);
  void CancelInvokes(const Behaviour& target, std::string_view method);
  bool HasInvoke(const Behaviour& target, std::string_view method) const;
  void ResumeSequences();
  void RunInvokes();
  void RunDelayedDestroys();
  bool Runnable(const Behaviour& b) const;

  // Behaviours that may have work for one per-frame call, in creation order. While a walk is on,
  // a behaviour that leaves keeps its place as an empty entry, and one that joins behind the
  // walk's position moves the position along, so the walk sees each entry once and sees exactly
  // the behaviours a walk over all of them would.
  struct HookList {
    struct Entry {
      std::int64_t order;
      Behaviour* behaviour;  // null: left during a walk
    };
    std::vector<Entry> entries;
    std::size_t next = 0;  // during a walk: the entry to visit next
    bool walking = false;
    bool holes = false;
  };
  enum class Hook { FixedUpdate, Update, LateUpdate, OnGUI };
  static constexpr int kHookLists = 4;
  struct FrameHook {
    const char* name;
    void (Behaviour::*call)();
    std::uint8_t bit;
  };
  static const FrameHook& FrameHookOf(int hook);
  void Relist(Behaviour& b);
  static std::vector<HookList::Entry>::iterator Place(HookList& list, std::int64_t order);
  void Join(HookList& list, Behaviour& b);
  void Leave(HookList& list, Behaviour& b);
  void RunHook(Hook hook);
  void StartPending();
  // Visits the entries of `list` made before the walk began; those made during it wait.
  template <class F>
  void Walk(HookList& list, F&& visit) {
    const std::int64_t limit = nextOrder_;
    list.walking = true;
    list.next = 0;
    while (list.next < list.entries.size()) {
      const HookList::Entry e = list.entries[list.next];
      if (e.order >= limit) break;
      ++list.next;
      if (e.behaviour) visit(*e.behaviour);
    }
    list.walking = false;
    if (list.holes) {
      std::erase_if(list.entries, [](const HookList::Entry& x) { return !x.behaviour; });
      list.holes = false;
    }
  }

  // Reused lists for hierarchy walks, one per nesting level (an OnEnable may activate more).
  struct Scratch {
    World& world;
    std::vector<GameObject*>& list;
    explicit Scratch(World& w);
    ~Scratch() { --world.scratchDepth_; }
  };

  // Which sibling's subtree a walk visits first. The destroy walks keep the order their
  // callbacks have always come in: the last child's subtree first.
  enum class Siblings { InOrder, Reversed };

  // Appends `root` and the objects below it to `out`, each parent before its children. An object
  // for which `take` returns false is left out together with everything below it.
  template <class Take>
  void CollectSubtree(GameObject& root, Siblings order, std::vector<GameObject*>& out, Take&& take) {
    Scratch stackList(*this);
    std::vector<GameObject*>& stack = stackList.list;
    stack.push_back(&root);
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!take(*g)) continue;
      out.push_back(g);
      const auto& children = g->transform_->children_;
      if (order == Siblings::InOrder)
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
      else
        for (Transform* t : children) stack.push_back(t->gameObject());
    }
  }

  std::vector<std::unique_ptr<std::vector<GameObject*>>> scratch_;
  int scratchDepth_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  HookList hookLists_[kHookLists];
  HookList toStart_;  // awake and enabled, not started yet
  std::int64_t nextOrder_ = 1;
  std::vector<Behaviour*> pendingAwake_;
  int building_ = 0;
  std::vector<RunningSequence> sequences_;
  std::int64_t nextSequenceId_ = 1;
  std::vector<PendingInvoke> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::shared_ptr<ObjectLife>> destroyQueue_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // freed at the sweep
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<SystemSlot> systems_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> endOfFrameHooks_;
  std::vector<std::function<void(const Scene&)>> sceneLoadedHooks_;
  double fixedAccumulator_ = 0.0;
  PendingLoad pendingLoad_;
  Scene activeScene_;
  int nextSceneHandle_ = 1;
  int buildScene_ = 0;  // handle new objects go to while a scene is being built
};

// Deterministic look-ups over the current World.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
