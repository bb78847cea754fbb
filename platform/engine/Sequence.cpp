/*
 * Runs nested coroutines as a chain from parent to child, and notes in the promise of a suspended
 * one what it waits for and until when.
 */
#include "platform/engine/Sequence.h"

#include "platform/engine/Time.h"

void Sequence::DestroyChain(Handle h) {
  while (h) {
    // Read before destroy, which frees the promise holding it.
    Handle child = h.promise().child;
    h.destroy();
    h = child;
  }
}

void Sequence::ResumeOnce(Handle h) {
  // Cleared before resuming, because the body may set a new wait before it suspends again.
  h.promise().wait = promise_type::Wait::None;
  h.resume();
  if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
}

bool Sequence::await_suspend(Handle parent) {
  // From here this function owns the child and must destroy or link it. The child runs at once to
  // its first suspension; if it finishes there, returning false lets the parent go on without
  // waiting a frame.
  Handle child = Release();
  try {
    ResumeOnce(child);
  } catch (...) {
    DestroyChain(child);
    throw;
  }
  if (child.done()) {
    DestroyChain(child);
    return false;
  }
  parent.promise().child = child;
  return true;
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().wait = Sequence::promise_type::Wait::Seconds;
  // Counted from Time::time, where the realtime wait uses unscaledTime: 2.5 seconds asked at 10.0
  // end at 12.5.
  h.promise().resumeAt = Time::time + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().wait = Sequence::promise_type::Wait::Realtime;
  h.promise().resumeAt = Time::unscaledTime + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().wait = Sequence::promise_type::Wait::Frame;
  h.promise().resumeFrame = Time::frameCount + 1;
}
