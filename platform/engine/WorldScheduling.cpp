// What runs at a time: timed sequences, delayed calls by name and delayed destroys.
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {
// A repeating call's shortest period, and how far ahead of now its next run lies at least:
// a call that fell behind runs once a frame rather than catching up in a burst.
constexpr float kShortestRepeat = 1e-4f;
constexpr double kNextRunAhead = 1e-6;
}  // namespace

// ---- sequences

std::int64_t World::StartSequence(Behaviour& owner, Sequence s) {
  // Zero stands for "nothing is running"; callers get it for an empty, refused, failed or already
  // finished sequence.
  if (!s) return 0;
  if (owner.IsDestroying() || !owner.gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + owner.name +
                 "' is inactive!");
    return 0;
  }
  Sequence::Handle h = s.Release();
  try {
    // The first stretch runs right here, inside the caller, up to the first suspension. A sequence
    // that ends within it is never listed and gets no id.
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
  // The life record is kept beside the owner pointer so that a later pass can tell that the owner
  // is gone without touching it.
  sequences_.push_back(RunningSequence{id, &owner, owner.Life(), h});
  return id;
}

void World::StopSequencesOf(const Behaviour* owner) {
  for (auto& s : sequences_)
    if (s.owner == owner && s.handle) {
      // The slot is emptied, not erased: this may be called from a sequence that ResumeSequences
      // is running, and erasing would shift the indices it walks by. UnloadScene removes the empty
      // slots.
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
  // The count is taken up front, so sequences started during this pass, which are appended, wait
  // for the next one.
  const std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!sequences_[i].handle) continue;
    Behaviour* owner = sequences_[i].owner;
    // The life record is tested before the owner is dereferenced; the order matters, since the
    // pointer may outlive its object.
    if (!owner || !sequences_[i].life->object || owner->IsDestroying() ||
        !owner->gameObject()->activeInHierarchy()) {
      Sequence::DestroyChain(sequences_[i].handle);
      sequences_[i].handle = {};
      continue;
    }
    // Resume the innermost awaited sequence; when it ends, its parent goes on at once.
    Sequence::Handle root = sequences_[i].handle;
    // Follows the child links down. If the root awaits A and A awaits B, it returns B with A as
    // parent; a root that awaits nothing comes back with an empty parent.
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
    // Seconds follow the game's time, Realtime the unscaled time, and Frame waits until the frame
    // count reaches resumeFrame.
    switch (p.wait) {
      case Sequence::promise_type::Wait::Seconds: due = IsDue(Time::time, p.resumeAt); break;
      case Sequence::promise_type::Wait::Realtime: due = IsDue(Time::unscaledTime, p.resumeAt); break;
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
        // The link is cut before the finished leaf is destroyed, or the next walk would step into
        // a dead handle. In the example above, B ends, A becomes the leaf with the root as parent,
        // and A resumes in this same pass. The loop stops at a new suspension or when the root
        // itself ends.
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

void World::QueueInvoke(Behaviour& target, std::string_view method, float delay, float rate) {
  // A negative delay counts as 0. The rate is stored as given: below 0 it means a single run, as
  // RunInvokes reads it.
  invokes_.push_back(PendingInvoke{&target, target.Life(), std::string(method),
                                   Time::time + static_cast<double>(std::max(0.0f, delay)), rate});
}

// An empty method name stands for every method: no method is named so.
void World::CancelInvokes(const Behaviour& target, std::string_view method) {
  std::erase_if(invokes_, [&](const PendingInvoke& i) {
    return i.target == &target && (method.empty() || i.method == method);
  });
}

bool World::HasInvoke(const Behaviour& target, std::string_view method) const {
  // An entry whose target is gone may still sit in the queue until RunInvokes drops it, so it is
  // not counted.
  for (const auto& i : invokes_)
    if (i.target == &target && (method.empty() || i.method == method) && i.life->object) return true;
  return false;
}

void World::RunInvokes() {
  const std::size_t n = invokes_.size();
  std::size_t i = 0;
  // Here k counts the entries looked at and i is the position, which moves on only past an entry
  // that stays, since erasing brings the next one to i. With a due repeating A and a waiting B, A
  // is erased and queued again behind B, B is looked at, and the pass ends after two steps without
  // reaching the new A.
  for (std::size_t k = 0; k < n && i < invokes_.size(); ++k) {
    PendingInvoke& inv = invokes_[i];
    if (!inv.life->object || inv.target->IsDestroying()) {
      invokes_.erase(invokes_.begin() + static_cast<long>(i));
      continue;
    }
    if (!IsDue(Time::time, inv.due)) {
      ++i;
      continue;
    }
    // Copied out because the erase below ends the life of the reference, and the call itself may
    // change the queue.
    Behaviour* target = inv.target;
    const std::string method = inv.method;
    const double due = inv.due;
    const float rate = inv.rate;
    invokes_.erase(invokes_.begin() + static_cast<long>(i));
    // A repeating call is queued again before it runs, so CancelInvoke inside it takes effect.
    if (rate >= 0.0f)
      invokes_.push_back(PendingInvoke{
          target, target->Life(), method,
          std::max(due + std::max(rate, kShortestRepeat), Time::time + kNextRunAhead), rate});
    Guard(target, method.c_str(), [&] { target->SendMessage(method); });
  }
}

// ---- delayed destroys

void World::RunDelayedDestroys() {
  // The index moves on only when nothing was erased, as an erase brings the next entry to the same
  // place.
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    auto& d = delayedDestroys_[i];
    if (!d.life->object) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      continue;
    }
    if (IsDue(Time::time, d.due)) {
      // Read before the erase, after which d no longer refers to this entry.
      Object* o = d.life->object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      RequestDestroy(o, 0.0f);
      continue;
    }
    ++i;
  }
}
