#include "platform/services/Social.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

struct SocialState {
  bool signedIn = false;
  std::string name;
  int calls = 0;
};

SocialState& S() {
  static SocialState s;
  return s;
}

// Holds sign-in callbacks until their frame; dropped with the World, so a callback never
// outlives the run it was asked in.
class SocialCallbacks : public WorldSystem {
public:
  void Queue(std::int64_t dueFrame, Social::AuthenticateCallback callback) {
    pending_.push_back({dueFrame, std::move(callback)});
  }
  void Animate() override {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->dueFrame <= Time::frameCount) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& p : due) World::Guard(nullptr, "sign-in callback", [&] { p.callback(S().signedIn); });
  }

private:
  struct Pending {
    std::int64_t dueFrame;
    Social::AuthenticateCallback callback;
  };
  std::vector<Pending> pending_;
};

}  // namespace

void Social::Authenticate(AuthenticateCallback callback) {
  ++S().calls;
  if (!callback) return;
  if (callbackFrames <= 0 || !World::Exists()) {
    World::Guard(nullptr, "sign-in callback", [&] { callback(S().signedIn); });
    return;
  }
  World::Current().System<SocialCallbacks>().Queue(Time::frameCount + callbackFrames, std::move(callback));
}

bool Social::authenticated() { return S().signedIn; }
const std::string& Social::userName() { return S().name; }

void Social::SetLocalUser(bool signedIn, std::string name) {
  S().signedIn = signedIn;
  S().name = signedIn ? std::move(name) : std::string();
}

int Social::authenticateCalls() { return S().calls; }

void Social::Reset() {
  S() = SocialState{};
  callbackFrames = 1;
}
