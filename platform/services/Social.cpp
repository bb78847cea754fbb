/*
 * Keeps one process-wide sign-in state and report log, and answers callers either at once or
 * through a queue that belongs to the World. Sign-ins and reports both go through Deliver, which
 * picks between the two paths; queued answers run from Animate once their frame has come. The
 * state outlives a World while the queue does not, and Reset restores the state and settings
 * without touching callbacks already queued.
 */
#include "platform/services/Social.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

struct SocialState {
  bool signedIn = false;
  std::string name;
  int calls = 0;
  std::vector<Social::Report> reports;
};

SocialState& S() {
  static SocialState s;
  return s;
}

// Holds the service's callbacks until their frame; dropped with the World, so a callback never
// outlives the run it was asked in. A report's answer is fixed when it is sent.
class SocialCallbacks : public WorldSystem {
public:
  void Queue(std::int64_t dueFrame, const char* what, const std::string* reportId, std::function<void()> answer) {
    // The id is copied, as the caller's string is only borrowed for this call. `what` stays a bare
    // pointer, so it has to outlive the entry, as a string literal does.
    pending_.push_back({dueFrame, what, reportId != nullptr, reportId ? *reportId : std::string(), std::move(answer)});
  }
  bool Waiting(const std::string& reportId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.isReport && p.reportId == reportId; });
  }
  void Animate() override {
    // Due entries are moved out before any of them runs, because a callback may queue another one
    // and growing `pending_` would invalidate the iterator. As a result, ReportPending no longer
    // counts a report by the time its own callback runs.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      // With a delay of 2, an entry queued in frame 10 is due in frame 12; `<=` also catches one
      // whose frame has already gone by.
      if (it->dueFrame <= Time::frameCount) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& p : due) World::Guard(nullptr, p.what, p.answer);
  }

private:
  struct Pending {
    std::int64_t dueFrame;
    const char* what;
    bool isReport;
    std::string reportId;
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
};

// Runs `answer` now when callbacks are synchronous (or no World runs), else queues it.
// `reportId` is null for a sign-in.
void Deliver(const char* what, const std::string* reportId, std::function<void()> answer) {
  if (Social::callbackFrames <= 0 || !World::Exists()) {
    World::Guard(nullptr, what, answer);
    return;
  }
  World::Current().System<SocialCallbacks>().Queue(Time::frameCount + Social::callbackFrames, what, reportId,
                                                   std::move(answer));
}

}  // namespace

void Social::Authenticate(AuthenticateCallback callback) {
  ++S().calls;
  if (!callback) return;
  // Reads `signedIn` when the callback runs, not now, so a SetLocalUser during the wait changes
  // the answer.
  Deliver("sign-in callback", nullptr, [callback = std::move(callback)] { callback(S().signedIn); });
}

bool Social::authenticated() { return S().signedIn; }
const std::string& Social::userName() { return S().name; }

void Social::ReportProgress(const std::string& id, double progress, ReportCallback callback) {
  // Logged whatever the outcome, so signed-out and refused reports count in ReportsTo as well.
  S().reports.push_back({id, progress});
  const bool success = S().signedIn && reportsSucceed;
  // Delivered even without a callback, so a queued report shows as pending until its frame; the
  // lambda makes the null check instead.
  Deliver("achievement callback", &id, [callback = std::move(callback), success] {
    if (callback) callback(success);
  });
}

bool Social::ReportPending(const std::string& id) {
  if (!World::Exists()) return false;
  return World::Current().System<SocialCallbacks>().Waiting(id);
}

const std::vector<Social::Report>& Social::reports() { return S().reports; }

int Social::ReportsTo(const std::string& id) {
  return static_cast<int>(
      std::count_if(S().reports.begin(), S().reports.end(), [&](const Report& r) { return r.id == id; }));
}

void Social::SetLocalUser(bool signedIn, std::string name) {
  S().signedIn = signedIn;
  S().name = signedIn ? std::move(name) : std::string();
}

int Social::authenticateCalls() { return S().calls; }

void Social::Reset() {
  S() = SocialState{};
  callbackFrames = 1;
  reportsSucceed = true;
}
