// Objects and components coming and going: creation, waking, activation, destroy and the sweep.
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Time.h"

// ---- objects and lifecycle

GameObject* World::NewObject(std::string name, Transform* parent) {
  // While a scene is being built its objects get that scene's handle; a parent's scene overrides
  // it below.
  const int sceneHandle = building_ > 0 && buildScene_ ? buildScene_ : activeScene_.handle;
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), sceneHandle));
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  if (parent) {
    // Linked directly instead of through SetParent: the local pose is left as it is and no
    // activation or children-changed callback runs.
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->scene_ = parent->gameObject()->scene_;
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  }
  return raw;
}

void World::BeginBuild() { ++building_; }

void World::EndBuild() {
  // Only the outermost EndBuild wakes the components; inner ones just count down.
  if (--building_ > 0) return;
  building_ = 0;
  // Components created by the Awake / OnEnable of others go on the same list.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Behaviour* b = pendingAwake_[i];
    // Entries are null where a component was destroyed before its turn. Those on inactive objects
    // are dropped from the list and get Awake later, when Activate reaches them.
    if (!b || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
    AwakeAndEnable(*b);
  }
  pendingAwake_.clear();
}

void World::ComponentAdded(Component* c) {
  c->name = c->gameObject()->name;
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  // Taken even during a build, so the order of calls follows creation and not waking. Walk also
  // relies on it to leave out behaviours made after the walk began.
  b->order_ = nextOrder_++;
  if (building_ > 0) {
    pendingAwake_.push_back(b);
    return;
  }
  if (b->gameObject()->activeInHierarchy()) AwakeAndEnable(*b);
}

void World::AwakeAndEnable(Behaviour& b) {
  if (!b.awoken_) {
    // Set before the call, so Awake runs once even if it throws or leads back here.
    b.awoken_ = true;
    Guard(&b, "Awake", [&b] { b.Awake(); });
  }
  // Awake may have disabled, deactivated or destroyed the behaviour, or already caused its
  // OnEnable, so everything is tested afresh. A disabled behaviour thus gets Awake but no
  // OnEnable.
  if (b.enabled_ && !b.on_ && !b.IsDestroying() && b.gameObject()->activeInHierarchy()) CallEnable(b);
}

void World::CallEnable(Behaviour& b) {
  // State and lists change before the callback, so an OnEnable that switches the behaviour off
  // again finds on_ set and gets its matching OnDisable.
  b.on_ = true;
  Relist(b);
  Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
}

void World::CallDisable(Behaviour& b) {
  b.on_ = false;
  Relist(b);
  Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

World::Scratch::Scratch(World& w) : world(w), list([&w]() -> std::vector<GameObject*>& {
  // Each nesting level has its own list, made on first use and reused later. The lists sit behind
  // pointers, so growing scratch_ does not move one that an outer walk still holds. Scratches must
  // end in reverse order of their making, as locals do.
  if (w.scratchDepth_ == static_cast<int>(w.scratch_.size()))
    w.scratch_.push_back(std::make_unique<std::vector<GameObject*>>());
  auto& v = *w.scratch_[static_cast<std::size_t>(w.scratchDepth_++)];
  v.clear();
  return v;
}()) {}

void World::MarkSubtree(GameObject& root, bool active, std::vector<GameObject*>& changed) {
  // Flags first for the whole subtree, so callbacks see a consistent hierarchy. Going active
  // stops at children switched off themselves; going inactive at those already off.
  CollectSubtree(root, Siblings::InOrder, changed, [active](GameObject& g) {
    // Returning false leaves out the object with all below it, so `changed` ends up with exactly
    // the objects whose flag flipped, parents first.
    if (g.activeInHierarchy_ == active || (active && !g.activeSelf_)) return false;
    g.activeInHierarchy_ = active;
    return true;
  });
}

void World::Activate(GameObject& root) {
  Scratch changedList(*this);
  std::vector<GameObject*>& changed = changedList.list;
  MarkSubtree(root, true, changed);
  for (GameObject* g : changed) {
    // Components may be added while we walk; index loop.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
      // The flag is read again because an earlier callback in this walk may have switched the
      // object off.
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
      // Stopped for every behaviour, even one that is itself disabled; activating the object again
      // does not bring its sequences back.
      StopSequencesOf(b);
      if (b->on_) CallDisable(*b);
    }
}

// ---- destroy

void World::RequestDestroy(Object* o, float delay) {
  if (!o || o->IsDestroying()) return;
  if (delay > 0.0f) {
    // Measured in scaled game time, so a timeScale of 0 holds the deadline off.
    const double due = Time::time + delay;
    for (auto& d : delayedDestroys_)
      if (d.life == o->Life()) {
        // A delay of 5 asked for at time 10 is due at 15; a delay of 2 asked for at 11 moves it to
        // 13, and later deadlines change nothing.
        d.due = std::min(d.due, due);  // the earliest deadline wins
        return;
      }
    delayedDestroys_.push_back(DelayedDestroy{o->Life(), due});
    return;
  }
  auto mark = [this](Object* x) {
    // An object already marked is not queued a second time.
    if (x->life_->destroyRequested) return;
    x->life_->destroyRequested = true;
    destroyQueue_.push_back(x->life_);
  };
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    Scratch treeList(*this);
    CollectSubtree(*go, Siblings::Reversed, treeList.list, [](GameObject&) { return true; });
    for (GameObject* g : treeList.list) {
      mark(g);
      // Components are only flagged, not queued, since DestroyObjectTree takes them along with
      // their object.
      for (auto& c : g->components_) c->life_->destroyRequested = true;
    }
    for (auto& s : sequences_)
      if (s.owner && s.owner->IsDestroying()) s.owner = nullptr;
  } else {
    mark(o);
    if (auto* b = dynamic_cast<Behaviour*>(o)) StopSequencesOf(b);
  }
}

void World::DestroyNow(Object* o) {
  // Once life_->object is null the object is gone, so a repeated call does nothing.
  if (!o || !o->life_->object) return;
  if (auto* go = dynamic_cast<GameObject*>(o))
    DestroyObjectTree(*go);
  else if (auto* c = dynamic_cast<Component*>(o))
    DestroyComponent(*c);
}

void World::DestroyComponent(Component& c) {
  // A Transform goes only with its object, whose place in the tree depends on it.
  if (dynamic_cast<Transform*>(&c)) throw std::invalid_argument("a Transform cannot be destroyed");
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    StopSequencesOf(b);
    if (b->on_) CallDisable(*b);
    if (b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
    // Nulled and not erased, because EndBuild may be walking this list by index.
    std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
  }
  // Cleared after the callbacks, so they still see a live component; from here on, whoever holds
  // the shared life can tell it is gone.
  c.life_->object = nullptr;
  // With the object cleared, Relist takes the behaviour off every list, which must happen before
  // its memory is freed.
  if (auto* b = dynamic_cast<Behaviour*>(&c)) Relist(*b);
  auto& comps = c.gameObject()->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      // Kept until the sweep, because one of the component's own methods may still be running.
      componentGraveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
}

void World::DestroyObjectTree(GameObject& root) {
  // Disable callbacks for the whole tree before any destroy callback.
  Scratch treeList(*this);
  std::vector<GameObject*>& tree = treeList.list;
  // Objects already destroyed are left out with everything below them, so their callbacks do not
  // run twice.
  CollectSubtree(root, Siblings::Reversed, tree, [](GameObject& g) { return g.life_->object != nullptr; });
  DisableForDestroy(tree);
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && c->life_->object)
        Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
  // Systems are told after OnDestroy but before the links and lives are cleared, while the tree is
  // still whole.
  for (auto& s : systems_)
    for (GameObject* g : tree) s.system->ObjectDestroyed(*g);
  // Only the root is unlinked from outside; the links inside the tree go with it.
  if (Transform* p = root.transform_->parent_) std::erase(p->children_, root.transform_);
  root.transform_->parent_ = nullptr;
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      c->life_->object = nullptr;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        Relist(*b);
        std::replace(pendingAwake_.begin(), pendingAwake_.end(), b, static_cast<Behaviour*>(nullptr));
      }
    }
    g->life_->object = nullptr;
  }
  // Memory goes at the sweep, so pointers taken during this frame stay valid.
  for (auto it = objects_.begin(); it != objects_.end();) {
    if (!(*it)->life_->object) {
      // Moving the pointer leaves the object at its address, and the remaining objects keep their
      // creation order.
      graveyard_.push_back(std::move(*it));
      it = objects_.erase(it);
    } else {
      ++it;
    }
  }
}

void World::DisableForDestroy(const std::vector<GameObject*>& tree) {
  for (GameObject* g : tree) {
    // Marked here as well, since DestroyNow arrives without a RequestDestroy.
    g->life_->destroyRequested = true;
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        StopSequencesOf(b);
        if (b->on_) CallDisable(*b);
      }
  }
}

void World::Sweep() {
  if (!destroyQueue_.empty()) {
    // Taken out before the walk, so a destroy asked for by a callback during it is queued for the
    // next sweep.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& life : queue) {
      Object* o = life->object;
      // The queue holds the shared life and not the object, so an entry destroyed in the meantime,
      // such as a component of an object swept earlier, is simply passed over.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Children of an object already swept are gone with it.
        DestroyObjectTree(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponent(*c);
      }
    }
  }
  // Freed only after the whole queue is done, so its callbacks can still touch objects destroyed
  // earlier in the same sweep.
  graveyard_.clear();
  componentGraveyard_.clear();
  std::erase_if(sequences_, [](const RunningSequence& s) { return !s.handle; });
}
