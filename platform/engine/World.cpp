#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GUI.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"

namespace {
World* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

World::World() {
  if (current) throw std::logic_error("a World is already current");
  current = this;
  Time::Reset();
  Input::Reset();
  GUI::enabled = true;
}

World::~World() {
  // Everything still loaded is torn down as at a quit: disable, then destroy callbacks.
  for (auto& s : sequences_) Sequence::DestroyChain(s.handle);
  sequences_.clear();
  invokes_.clear();
  for (auto& o : objects_)
    if (o->activeInHierarchy())
      for (auto& c : o->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->on_) CallDisable(*b);
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && !c->IsDestroying())
        Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
  behaviours_.clear();
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  systems_.clear();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no World is current");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::ReportFault(const Object* who, const char* what, const char* message) {
  std::string line = std::string(what);
  if (who) line += " of " + who->name;
  line += ": ";
  line += message;
  Log::Error(line);
}

// ---- frame

void World::Step(float dt) {
  ++Time::frameCount;
  LoadPending();

  // Start for every enabled, active component that has not started.
  {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (!b || b->started_ || !b->awoken_ || b->IsDestroying() || !b->enabled_ ||
          !b->gameObject()->activeInHierarchy())
        continue;
      b->started_ = true;
      Guard(b, "Start", [b] { b->Start(); });
    }
  }

  // Clocks; the number of physics steps is fixed here.
  const float scale = Time::timeScale;
  Time::unscaledDeltaTime = dt;
  Time::unscaledTime += dt;
  const float scaledDt = dt * scale;
  Time::time += scaledDt;
  int steps = 0;
  if (scale > 0.0f) {
    fixedAccumulator_ += scaledDt;
    const double step = Time::fixedDeltaTime;
    steps = static_cast<int>(std::floor(fixedAccumulator_ / step + 1e-9));
    fixedAccumulator_ -= steps * step;
    if (steps > kMaxFixedStepsPerFrame) steps = kMaxFixedStepsPerFrame;
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  }
  for (int s = 0; s < steps; ++s) {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    ForEachBehaviour([](Behaviour& b) { Guard(&b, "FixedUpdate", [&b] { b.FixedUpdate(); }); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep();
    Time::inFixedTimeStep = false;
  }
  Time::deltaTime = scaledDt;

  Input::BeginFrame();
  ForEachBehaviour([](Behaviour& b) { Guard(&b, "Update", [&b] { b.Update(); }); });

  // Taps and other posted input, after Update so a flag they set is seen next frame.
  if (!posted_.empty()) {
    auto actions = std::move(posted_);
    posted_.clear();
    for (auto& a : actions) Guard(nullptr, "input", a);
  }

  RunInvokes();
  ResumeSequences();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate();
  ForEachBehaviour([](Behaviour& b) { Guard(&b, "LateUpdate", [&b] { b.LateUpdate(); }); });
  if (GUI::enabled) ForEachBehaviour([](Behaviour& b) { Guard(&b, "OnGUI", [&b] { b.OnGUI(); }); });
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Visibility();

  RunDelayedDestroys();
  Sweep();
  for (auto& hook : endOfFrameHooks_) Guard(nullptr, "end of frame", hook);
}

void World::Run(float seconds, float dt) {
  const double end = Time::unscaledTime + seconds - 1e-9;
  while (Time::unscaledTime < end) Step(dt);
}

bool World::Runnable(const Behaviour& b) const {
  return b.started_ && b.enabled_ && !b.IsDestroying() && b.gameObject()->activeInHierarchy();
}

void World::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
void World::AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
void World::AddSceneLoadedHook(std::function<void(const Scene&)> hook) {
  sceneLoadedHooks_.push_back(std::move(hook));
}

// ---- objects and lifecycle

GameObject* World::NewObject(std::string name, Transform* parent) {
  const int sceneHandle = building_ > 0 && buildScene_ ? buildScene_ : activeScene_.handle;
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), sceneHandle));
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->scene_ = parent->gameObject()->scene_;
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  }
  return raw;
}

void World::BeginBuild() { ++building_; }

void World::EndBuild() {
  if (--building_ > 0) return;
  building_ = 0;
  // Components created by the Awake / OnEnable of others go on the same list.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Behaviour* b = pendingAwake_[i];
    if (!b || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
    AwakeAndEnable(*b);
  }
  pendingAwake_.clear();
}

void World::ComponentAdded(Component* c) {
  c->name = c->gameObject()->name;
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  behaviours_.push_back(b);
  if (building_ > 0) {
    pendingAwake_.push_back(b);
    return;
  }
  if (b->gameObject()->activeInHierarchy()) AwakeAndEnable(*b);
}

void World::AwakeAndEnable(Behaviour& b) {
  if (!b.awoken_) {
    b.awoken_ = true;
    Guard(&b, "Awake", [&b] { b.Awake(); });
  }
  if (b.enabled_ && !b.on_ && !b.IsDestroying() && b.gameObject()->activeInHierarchy()) CallEnable(b);
}

void World::CallEnable(Behaviour& b) {
  b.on_ = true;
  Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
}

void World::CallDisable(Behaviour& b) {
  b.on_ = false;
  Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

World::Scratch::Scratch(World& w) : world(w), list([&w]() -> std::vector<GameObject*>& {
  if (w.scratchDepth_ == static_cast<int>(w.scratch_.size()))
    w.scratch_.push_back(std::make_unique<std::vector<GameObject*>>());
  auto& v = *w.scratch_[static_cast<std::size_t>(w.scratchDepth_++)];
  v.clear();
  return v;
}()) {}

void World::MarkSubtree(GameObject& root, bool active, std::vector<GameObject*>& changed) {
  // Flags first for the whole subtree, so callbacks see a consistent hierarchy.
  Scratch stackList(*this);
  std::vector<GameObject*>& stack = stackList.list;
  stack.push_back(&root);
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Going active stops at children switched off themselves; going inactive at those already off.
    if (g->activeInHierarchy_ == active || (active && !g->activeSelf_)) continue;
    g->activeInHierarchy_ = active;
    changed.push_back(g);
    for (auto it = g->transform_->children_.rbegin(); it != g->transform_->children_.rend(); ++it)
      stack.push_back((*it)->gameObject());
  }
}

void World::Activate(GameObject& root) {
  Scratch changedList(*this);
  std::vector<GameObject*>& changed = changedList.list;
  MarkSubtree(root, true, changed);
  for (GameObject* g : changed) {
    // Components may be added while we walk; index loop.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
      if (!b || b->IsDestroying() || !g->activeInHierarchy_) continue;
      if (building_ > 0 && !b->awoken_) continue;  // the build's end wakes it
      AwakeAndEnable(*b);
    }
  }
}

void World::Deactivate(GameObject& root) {
  Scratch changedList(*this);
  std::vector<GameObject*>& changed = changedList.list;
  MarkSubtree(root, false, changed);
  for (GameObject* g : changed)
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
      if (!b) continue;
      StopSequencesOf(b);
      if (b->on_) CallDisable(*b);
    }
}

// ---- destroy

void World::RequestDestroy(Object* o, float delay) {
  if (!o || o->IsDestroying()) return;
  if (delay > 0.0f) {
    const double due = Time::time + delay;
    for (auto& d : delayedDestroys_)
      if (d.life == o->Life()) {
        d.due = std::min(d.due, due);  // the earliest deadline wins
        return;
      }
    delayedDestroys_.push_back(DelayedDestroy{o->Life(), due});
    return;
  }
  auto mark = [this](Object* x) {
    if (x->life_->destroyRequested) return;
    x->life_->destroyRequested = true;
    destroyQueue_.push_back(x->life_);
  };
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      mark(g);
      for (auto& c : g->components_) c->life_->destroyRequested = true;
      for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
    }
    for (auto& s : sequences_)
      if (s.owner && s.owner->IsDestroying()) s.owner = nullptr;
  } else {
    mark(o);
    if (auto* b = dynamic_cast<Behaviour*>(o)) StopSequencesOf(b);
  }
}

void World::RunDelayedDestroys() {
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    auto& d = delayedDestroys_[i];
    if (!d.life->object) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      continue;
    }
    if (Time::time + 1e-9 >= d.due) {
      Object* o = d.life->object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      RequestDestroy(o, 0.0f);
      continue;
    }
    ++i;
  }
}

void World::DestroyNow(Object* o) {
  if (!o || !o->life_->object) return;
  if (auto* go = dynamic_cast<GameObject*>(o))
    DestroyObjectTree(*go);
  else if (auto* c = dynamic_cast<Component*>(o))
    DestroyComponent(*c);
}

void World::DestroyComponent(Component& c) {
  if (dynamic_cast<Transform*>(&c)) throw std::invalid_argument("a Transform cannot be destroyed");
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    StopSequencesOf(b);
    if (b->on_) CallDisable(*b);
    if (b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
  }
  c.life_->object = nullptr;
  auto& comps = c.gameObject()->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      componentGraveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
}

void World::DestroyObjectTree(GameObject& root) {
  // Disable callbacks for the whole tree before any destroy callback.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->life_->object) continue;
    tree.push_back(g);
    for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
  }
  for (GameObject* g : tree) {
    g->life_->destroyRequested = true;
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        StopSequencesOf(b);
        if (b->on_) CallDisable(*b);
      }
  }
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && c->life_->object)
        Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
  for (auto& s : systems_)
    for (GameObject* g : tree) s.system->ObjectDestroyed(*g);
  if (Transform* p = root.transform_->parent_) std::erase(p->children_, root.transform_);
  root.transform_->parent_ = nullptr;
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      c->life_->object = nullptr;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
      }
    }
    g->life_->object = nullptr;
  }
  // Memory goes at the sweep, so pointers taken during this frame stay valid.
  for (auto it = objects_.begin(); it != objects_.end();) {
    if (!(*it)->life_->object) {
      graveyard_.push_back(std::move(*it));
      it = objects_.erase(it);
    } else {
      ++it;
    }
  }
}

void World::Sweep() {
  if (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& life : queue) {
      Object* o = life->object;
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Children of an object already swept are gone with it.
        DestroyObjectTree(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponent(*c);
      }
    }
  }
  graveyard_.clear();
  componentGraveyard_.clear();
  std::erase(behaviours_, nullptr);
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

// ---- sequences

std::int64_t World::StartSequence(Behaviour& owner, Sequence s) {
  if (!s) return 0;
  if (owner.IsDestroying() || !owner.gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + owner.name +
                 "' is inactive!");
    return 0;
  }
  Sequence::Handle h = s.Release();
  try {
    Sequence::ResumeOnce(h);
  } catch (const std::exception& e) {
    Sequence::DestroyChain(h);
    ReportFault(&owner, "sequence", e.what());
    return 0;
  }
  if (h.done()) {
    Sequence::DestroyChain(h);
    return 0;
  }
  const std::int64_t id = nextSequenceId_++;
  sequences_.push_back(RunningSequence{id, &owner, owner.Life(), h});
  return id;
}

void World::StopSequencesOf(const Behaviour* owner) {
  for (auto& s : sequences_)
    if (s.owner == owner && s.handle) {
      Sequence::DestroyChain(s.handle);
      s.handle = {};
      s.owner = nullptr;
    }
}

void World::StopSequence(std::int64_t id) {
  for (auto& s : sequences_)
    if (s.id == id && s.handle) {
      Sequence::DestroyChain(s.handle);
      s.handle = {};
      s.owner = nullptr;
    }
}

void World::ResumeSequences() {
  const std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!sequences_[i].handle) continue;
    Behaviour* owner = sequences_[i].owner;
    if (!owner || !sequences_[i].life->object || owner->IsDestroying() ||
        !owner->gameObject()->activeInHierarchy()) {
      Sequence::DestroyChain(sequences_[i].handle);
      sequences_[i].handle = {};
      continue;
    }
    // Resume the innermost awaited sequence; when it ends, its parent goes on at once.
    Sequence::Handle root = sequences_[i].handle;
    auto innermost = [](Sequence::Handle h, Sequence::Handle& parent) {
      parent = {};
      while (h.promise().child) {
        parent = h;
        h = h.promise().child;
      }
      return h;
    };
    Sequence::Handle parent;
    Sequence::Handle leaf = innermost(root, parent);
    const auto& p = leaf.promise();
    bool due = false;
    switch (p.wait) {
      case Sequence::promise_type::Wait::Seconds: due = Time::time + 1e-9 >= p.resumeAt; break;
      case Sequence::promise_type::Wait::Realtime: due = Time::unscaledTime + 1e-9 >= p.resumeAt; break;
      case Sequence::promise_type::Wait::Frame: due = Time::frameCount >= p.resumeFrame; break;
      case Sequence::promise_type::Wait::None: due = true; break;
    }
    if (!due) continue;
    bool ended = false;
    try {
      for (;;) {
        Sequence::ResumeOnce(leaf);
        if (!leaf.done()) break;
        if (!parent) {
          ended = true;
          break;
        }
        parent.promise().child = {};
        leaf.destroy();
        leaf = innermost(root, parent);
      }
    } catch (const std::exception& e) {
      ReportFault(owner, "sequence", e.what());
      ended = true;
    }
    // sequences_ may have grown while resuming; index again.
    if (ended) {
      Sequence::DestroyChain(sequences_[i].handle);
      sequences_[i].handle = {};
    }
  }
}

// ---- delayed calls

void World::RunInvokes() {
  const std::size_t n = invokes_.size();
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < invokes_.size(); ++k) {
    PendingInvoke& inv = invokes_[i];
    if (!inv.life->object || inv.target->IsDestroying()) {
      invokes_.erase(invokes_.begin() + static_cast<long>(i));
      continue;
    }
    if (Time::time + 1e-9 < inv.due) {
      ++i;
      continue;
    }
    Behaviour* target = inv.target;
    const std::string method = inv.method;
    const double due = inv.due;
    const float rate = inv.rate;
    invokes_.erase(invokes_.begin() + static_cast<long>(i));
    // A repeating call is queued again before it runs, so CancelInvoke inside it takes effect.
    if (rate >= 0.0f)
      invokes_.push_back(PendingInvoke{target, target->Life(), method,
                                       std::max(due + std::max(rate, 1e-4f), Time::time + 1e-6), rate});
    Guard(target, method.c_str(), [&] { target->SendMessage(method); });
  }
}

// ---- scenes

void World::LoadPending() {
  if (pendingLoad_.buildIndex < 0) return;
  if (pendingLoad_.framesLeft > 0) {
    --pendingLoad_.framesLeft;
    if (pendingLoad_.op) pendingLoad_.op->progress = 0.5f;
    if (pendingLoad_.framesLeft > 0) return;
  }
  const int index = pendingLoad_.buildIndex;
  auto op = pendingLoad_.op;
  pendingLoad_ = PendingLoad{};
  const auto& table = SceneManager::buildTable();
  if (!InRange(table, index)) {
    Log::Error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
    return;
  }
  UnloadScene(activeScene_.handle);
  activeScene_ = Scene{table[static_cast<std::size_t>(index)].name, index, nextSceneHandle_++};
  BeginBuild();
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
  if (handle == 0) return;
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (o->scene_ == handle && !o->transform_->parent_ && o->life_->object) roots.push_back(o.get());
  // Disable for all, then destroy for all, as the engine does at an unload.
  for (GameObject* r : roots) {
    std::vector<GameObject*> stack{r};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->life_->destroyRequested = true;
      for (auto& c : g->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
          StopSequencesOf(b);
          if (b->on_) CallDisable(*b);
        }
      for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
    }
  }
  for (GameObject* r : roots) DestroyObjectTree(*r);
  std::erase_if(invokes_, [](const PendingInvoke& i) { return !i.life->object; });
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.life->object; });
  graveyard_.clear();
  componentGraveyard_.clear();
  std::erase(behaviours_, nullptr);
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}

// ---- templates

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  if (!prefab) throw MissingReferenceError("the template to instantiate is not set");
  World& w = World::Current();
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
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
  }
  w.EndBuild();
  return root;
}
