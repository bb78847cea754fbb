#include "platform/engine/Inbox.h"

#include <algorithm>

#include "platform/engine/Time.h"

void Inbox::Post(std::function<void()> callback, int delayFrames, std::string what) {
  if (!callback) return;
  delayFrames = std::max(delayFrames, 0);
  // Off the main thread the frame clock is not ours to read; the drain stamps the item instead.
  const std::int64_t due = std::this_thread::get_id() == mainThread_ ? Time::frameCount + delayFrames : -1;
  std::lock_guard lock(mutex_);
  incoming_.push_back({due, delayFrames, std::move(callback), std::move(what)});
}

std::size_t Inbox::pending() const {
  std::lock_guard lock(mutex_);
  return incoming_.size() + waiting_.size();
}

void Inbox::Animate() {
  {
    std::lock_guard lock(mutex_);
    for (Item& item : incoming_) {
      if (item.dueFrame < 0) item.dueFrame = Time::frameCount + item.delayFrames;
      waiting_.push_back(std::move(item));
    }
    incoming_.clear();
  }
  // The due ones are taken out first: what a callback posts runs from the next drain on.
  std::vector<Item> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->dueFrame <= Time::frameCount) {
      due.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (Item& item : due) World::Guard(nullptr, item.what.c_str(), item.callback);
}
