#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/World.h"

// The main thread's inbox for service callbacks (the ad networks today). Any thread
// may post; the frame drains it once, in its animation phase, so every callback runs on the main
// thread inside a fault boundary and the flags it sets need no lock. Dropped with its World, so a
// callback never outlives the run it was asked in.
class Inbox : public WorldSystem {
public:
  // The current World's inbox; take it on the main thread and hand it to a worker to post from.
  static Inbox& Current() { return World::Current().System<Inbox>(); }

  // Runs `callback` at the drain `delayFrames` frames from now: 0 is this frame's drain when it
  // has not passed yet, else the next one. Posts of one frame run in the order they came.
  void Post(std::function<void()> callback, int delayFrames = 0, std::string what = "service callback");

  std::size_t pending() const;

  void Animate() override;

private:
  struct Item {
    std::int64_t dueFrame;  // -1: posted off the main thread, due from the drain that takes it
    int delayFrames;
    std::function<void()> callback;
    std::string what;
  };
  const std::thread::id mainThread_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::vector<Item> incoming_;  // guarded by mutex_
  std::vector<Item> waiting_;   // main thread only
};
