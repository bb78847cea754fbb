#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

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
    steps = static_cast<int>(std::floor(fixedAccumulator_ / step + kDueTolerance));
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
  ForEachBehaviour([](Behaviour& b) { Guard(&b, "OnGUI", [&b] { b.OnGUI(); }); });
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
  return b.started_ && b.enabled_ && !b.IsDestroying() && b.gameObject()->activeInHierarchy();
}

void World::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
void World::AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
void World::AddSceneLoadedHook(std::function<void(const Scene&)> hook) {
  sceneLoadedHooks_.push_back(std::move(hook));
}
