/*
 * Runs the frame loop and keeps the lists that say which behaviours get each per-frame call. Step
 * goes through a frame in a fixed order: loading and Start, clocks, physics steps, Update, posted
 * actions, delayed calls and sequences, LateUpdate, GUI, then the sweep. Behaviours reach the
 * lists only through Relist, which compares the lists a behaviour should be on with those it is
 * on. The lists stay sorted by creation order, even while callbacks change them in the middle of a
 * walk.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GUI.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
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
  // The lists hold raw pointers, so they are emptied before the objects are freed.
  for (auto& l : hookLists_) l.entries.clear();
  toStart_.entries.clear();
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  systems_.clear();
  // Cleared last, so that OnDisable and OnDestroy can still reach World::Current().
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
  StartPending();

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
    // With frames of 1/60 s and steps of 0.02 s, the first frame runs no step; the second has
    // gathered about 0.0333, runs one and carries 0.0133 over.
    steps = static_cast<int>(std::floor(fixedAccumulator_ / step + kDueTolerance));
    fixedAccumulator_ -= steps * step;
    // The full count has already been taken off the accumulator, so steps beyond the cap are
    // dropped and not caught up later: 0.2 s at 0.02 s per step runs 5 of 10.
    if (steps > kMaxFixedStepsPerFrame) steps = kMaxFixedStepsPerFrame;
    // The tolerance can grant a step slightly early, which leaves a tiny negative rest.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  }
  for (int s = 0; s < steps; ++s) {
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    RunHook(Hook::FixedUpdate);
    // Walked by index because a callback may add a system through System() and make the vector
    // grow.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep();
    Time::inFixedTimeStep = false;
  }
  Time::deltaTime = scaledDt;

  Input::BeginFrame();
  RunHook(Hook::Update);

  // Taps and other posted input, after Update so a flag they set is seen next frame.
  if (!posted_.empty()) {
    // Moved out first, so an action posted by one of these actions waits for the next frame.
    auto actions = std::move(posted_);
    posted_.clear();
    for (auto& a : actions) Guard(nullptr, "input", a);
  }

  RunInvokes();
  ResumeSequences();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate();
  RunHook(Hook::LateUpdate);
  if (GUI::enabled) RunHook(Hook::OnGUI);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Visibility();

  RunDelayedDestroys();
  Sweep();
  for (auto& hook : endOfFrameHooks_) Guard(nullptr, "end of frame", hook);
}

void World::Run(float seconds, float dt) {
  const double end = Time::unscaledTime + seconds - kDueTolerance;
  while (Time::unscaledTime < end) Step(dt);
}

bool World::Runnable(const Behaviour& b) const {
  // Checked again at each call, since an earlier callback in the same walk may have disabled,
  // deactivated or destroyed the behaviour.
  return b.started_ && b.enabled_ && !b.IsDestroying() && b.gameObject()->activeInHierarchy();
}

// ---- per-frame lists

const World::FrameHook& World::FrameHookOf(int hook) {
  // In the order of Hook.
  static constexpr FrameHook hooks[kHookLists] = {
      {"FixedUpdate", &Behaviour::FixedUpdate, Behaviour::kFixedUpdate},
      {"Update", &Behaviour::Update, Behaviour::kUpdate},
      {"LateUpdate", &Behaviour::LateUpdate, Behaviour::kLateUpdate},
      {"OnGUI", &Behaviour::OnGUI, Behaviour::kOnGUI},
  };
  return hooks[hook];
}

void World::StartPending() {
  Walk(toStart_, [this](Behaviour& b) {
    if (b.started_ || !b.awoken_ || b.IsDestroying() || !b.enabled_ || !b.gameObject()->activeInHierarchy())
      return;
    // Set before the call, so a Start that throws is not run again. Relist then moves the
    // behaviour from toStart_ to the per-frame lists, and it gets its hooks in this same frame.
    b.started_ = true;
    Relist(b);
    Guard(&b, "Start", [&b] { b.Start(); });
  });
}

void World::RunHook(Hook hook) {
  const FrameHook& h = FrameHookOf(static_cast<int>(hook));
  Walk(hookLists_[static_cast<int>(hook)], [this, &h](Behaviour& b) {
    if (!Runnable(b)) return;
    Guard(&b, h.name, [&b, &h] { (b.*h.call)(); });
    // If the hook's bit is now set in hookless_, relisting takes the behaviour off this list.
    if (b.hookless_ & h.bit) Relist(b);
  });
}

// Puts a behaviour on the lists its state calls for and takes it off the others: a started,
// enabled behaviour on those of the hooks it has, an enabled one not yet started on toStart_.
void World::Relist(Behaviour& b) {
  const bool live = b.on_ && b.Life()->object;
  std::uint8_t want = 0;
  if (live && !b.started_) want |= Behaviour::kToStart;
  if (live && b.started_)
    for (int i = 0; i < kHookLists; ++i) want |= FrameHookOf(i).bit;
  want &= static_cast<std::uint8_t>(~b.hookless_);
  // Only the bits that differ lead to work. With no hookless_ bits, a behaviour that has just
  // started goes from kToStart alone to the four hook bits, so it leaves one list and joins four.
  const std::uint8_t change = want ^ b.listed_;
  if (!change) return;
  for (int i = 0; i < kHookLists; ++i) {
    const std::uint8_t bit = FrameHookOf(i).bit;
    if (change & bit) (want & bit) ? Join(hookLists_[i], b) : Leave(hookLists_[i], b);
  }
  if (change & Behaviour::kToStart) (want & Behaviour::kToStart) ? Join(toStart_, b) : Leave(toStart_, b);
  b.listed_ = want;
}

std::vector<World::HookList::Entry>::iterator World::Place(HookList& list, std::int64_t order) {
  // Needs entries sorted by order; emptied entries keep their order, so the search still works
  // during a walk.
  return std::lower_bound(list.entries.begin(), list.entries.end(), order,
                          [](const HookList::Entry& e, std::int64_t o) { return e.order < o; });
}

void World::Join(HookList& list, Behaviour& b) {
  auto it = Place(list, b.order_);
  if (it != list.entries.end() && it->order == b.order_) {
    it->behaviour = &b;  // back on during the walk that it left
    return;
  }
  const auto pos = static_cast<std::size_t>(it - list.entries.begin());
  list.entries.insert(it, HookList::Entry{b.order_, &b});
  // An insertion before next shifts the entries after it. With next at 3 and an insertion at 1,
  // next becomes 4, so no entry is visited twice.
  if (list.walking && pos < list.next) ++list.next;
}

void World::Leave(HookList& list, Behaviour& b) {
  auto it = Place(list, b.order_);
  if (it == list.entries.end() || it->behaviour != &b) return;
  if (list.walking) {
    // Erasing here would shift the entries under the walk; Walk removes the empty ones when it
    // ends.
    it->behaviour = nullptr;
    list.holes = true;
  } else {
    list.entries.erase(it);
  }
}

void World::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
void World::AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
void World::AddSceneLoadedHook(std::function<void(const Scene&)> hook) {
  sceneLoadedHooks_.push_back(std::move(hook));
}
