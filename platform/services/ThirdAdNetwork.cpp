/*
 * Plays the part of an ad network for one World: its state is a World system, so a World must be
 * current and a new one starts uninitialised with no listeners. Show reads the setup once and
 * posts the ad's whole run of events to the inbox up front, through Tell. Tell looks up the
 * listeners only on delivery, so those registered at that moment hear the event, not those present
 * when Show was called.
 */
#include "platform/services/ThirdAdNetwork.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/Inbox.h"
#include "platform/engine/World.h"
#include "platform/services/AdNetworks.h"

namespace {

class Sdk : public adnet::AdObject {
public:
  Sdk() : AdObject(AdNetwork::Third, "Advertisement") {}
  using AdObject::Call;
  using AdObject::CountShow;
};

struct NetworkState : WorldSystem {
  bool initialised = false;
  std::string gameId;
  bool testMode = false;
  // Not owned: a listener must be removed before it is destroyed, since Tell calls through these
  // pointers.
  std::vector<ThirdAdListener*> listeners;
};
NetworkState& State() { return World::Current().System<NetworkState>(); }

// Each listener still listening when the event is delivered hears it.
void Tell(int frames, std::function<void(ThirdAdListener&)> event) {
  Inbox::Current().Post(
      [event = std::move(event)] {
        // Iterates over a copy because a listener may add or remove others while it is being told.
        // The live list is searched again before each call, so one removed by an earlier listener
        // is skipped, and one added meanwhile waits for the next event.
        const std::vector<ThirdAdListener*> snapshot = State().listeners;
        for (ThirdAdListener* l : snapshot) {
          const auto& now = State().listeners;
          if (std::find(now.begin(), now.end(), l) != now.end()) event(*l);
        }
      },
      frames, "ad callback");
}

}  // namespace

void ThirdAdNetwork::Initialize(const std::string& gameId, bool testMode) {
  Sdk().Call("Initialize", gameId + (testMode ? " test" : ""));
  NetworkState& s = State();
  s.initialised = true;
  s.gameId = gameId;
  s.testMode = testMode;
}

bool ThirdAdNetwork::isInitialized() { return State().initialised; }
const std::string& ThirdAdNetwork::gameId() { return State().gameId; }
bool ThirdAdNetwork::testMode() { return State().testMode; }

void ThirdAdNetwork::AddListener(ThirdAdListener* listener) {
  Sdk().Call("AddListener");
  // Null is dropped, but a duplicate is stored again and hears each event twice until
  // RemoveListener erases all its entries.
  if (listener) State().listeners.push_back(listener);
}

void ThirdAdNetwork::RemoveListener(ThirdAdListener* listener) {
  Sdk().Call("RemoveListener");
  std::erase(State().listeners, listener);
}

std::size_t ThirdAdNetwork::listenerCount() { return State().listeners.size(); }

bool ThirdAdNetwork::IsReady(const std::string& placementId) {
  Sdk().Call("IsReady", placementId);
  return State().initialised && AdNetworks::Setup(AdNetwork::Third).ready;
}

void ThirdAdNetwork::Show(const std::string& placementId) {
  Sdk sdk;
  sdk.Call("Show", placementId);
  // A copy, so changing the setup while the ad is showing does not alter the events posted here.
  const AdNetworkSetup setup = AdNetworks::Setup(AdNetwork::Third);
  if (!State().initialised || !setup.ready) {
    // A refused show still ends in a finish event, so a listener waiting for one is not left
    // hanging; it is not counted as shown.
    Tell(0, [placementId](ThirdAdListener& l) { l.OnAdsDidError("Placement " + placementId + " is not ready"); });
    Tell(0, [placementId](ThirdAdListener& l) { l.OnAdsDidFinish(placementId, ShowResult::Failed); });
    return;
  }
  sdk.CountShow();
  Tell(0, [placementId](ThirdAdListener& l) { l.OnAdsDidStart(placementId); });
  if (!setup.fill)
    Tell(setup.frames, [message = setup.failMessage](ThirdAdListener& l) { l.OnAdsDidError(message); });
  // A missing fill outweighs `skip`: with both set, the result is Failed.
  const ShowResult result = !setup.fill ? ShowResult::Failed : setup.skip ? ShowResult::Skipped : ShowResult::Finished;
  Tell(setup.frames, [placementId, result](ThirdAdListener& l) { l.OnAdsDidFinish(placementId, result); });
  // The network fetches the placement's next ad at once.
  Tell(setup.frames, [placementId](ThirdAdListener& l) { l.OnAdsReady(placementId); });
}
