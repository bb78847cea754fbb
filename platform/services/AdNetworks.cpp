/*
 * Holds the shared bookkeeping of the ad networks and the machinery their ad objects run on.
 * Setups, records and the banner list sit in one system of the current World, and the network's
 * enum value picks the slot. Ad objects write their calls and counts there, and send their results
 * through the Inbox, where disposal and the owner's end are checked at delivery, not at posting.
 */
#include "platform/services/AdNetworks.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Inbox.h"
#include "platform/engine/World.h"

namespace {

// Everything the stand-ins know, for one World.
class AdNetworkState : public WorldSystem {
public:
  // One slot for each AdNetwork value; a further network needs larger arrays here, and entries in
  // Name and FromName.
  std::array<AdNetworkSetup, 3> setups;
  std::array<AdNetworkRecord, 3> records;
  std::vector<std::weak_ptr<const adnet::AdObject>> banners;
};

AdNetworkState& State() { return World::Current().System<AdNetworkState>(); }
std::size_t Slot(AdNetwork n) { return static_cast<std::size_t>(n); }

}  // namespace

AdNetworkSetup& AdNetworks::Setup(AdNetwork network) { return State().setups.at(Slot(network)); }
const AdNetworkRecord& AdNetworks::Record(AdNetwork network) { return State().records.at(Slot(network)); }

int AdNetworks::BannersOnScreen() {
  int count = 0;
  for (const auto& weak : State().banners)
    if (const auto banner = weak.lock(); banner && !banner->disposed()) ++count;
  return count;
}

const char* AdNetworks::Name(AdNetwork network) {
  switch (network) {
    case AdNetwork::AdMob: return "admob";
    case AdNetwork::Audience: return "audience";
    case AdNetwork::Third: return "third";
  }
  return "?";
}

std::optional<AdNetwork> AdNetworks::FromName(std::string_view name) {
  for (AdNetwork n : {AdNetwork::AdMob, AdNetwork::Audience, AdNetwork::Third})
    if (name == Name(n)) return n;
  return std::nullopt;
}

namespace adnet {

// Type "AdView" with method "Show" and argument "top" is stored as "AdView.Show top"; an empty
// argument adds no trailing space.
void AdObject::Call(std::string_view method, std::string_view argument) const {
  std::string call = type_ + "." + std::string(method);
  if (!argument.empty()) call += " " + std::string(argument);
  State().records.at(Slot(network_)).calls.push_back(std::move(call));
}

void AdObject::CountLoad() const { ++State().records.at(Slot(network_)).loads; }
void AdObject::CountShow() const { ++State().records.at(Slot(network_)).shows; }

void AdObject::Deliver(int frames, std::function<void()> callback) {
  // Keeps the ad alive until delivery, which lets callbacks capture a plain this. It throws
  // std::bad_weak_ptr when no shared_ptr owns the ad, so constructors cannot call Deliver.
  std::shared_ptr<AdObject> self = shared_from_this();
  Inbox::Current().Post(
      [self, callback = std::move(callback)] {
        if (self->disposed_) return;
        // registered_ tells an ad that never had an owner, which still gets its callbacks, from
        // one whose owner has gone.
        if (self->registered_ && (!self->owner_ || self->owner_->IsDestroying())) return;
        callback();
      },
      frames, "ad callback");
}

bool AdObject::MarkDisposed() {
  if (disposed_) return false;
  disposed_ = true;
  return true;
}

void AdObject::RegisterWith(GameObject* owner) {
  registered_ = true;
  owner_ = owner;
}

void AdObject::ShowAsBanner() {
  CountShow();
  auto& banners = State().banners;
  // The list holds weak references, so dropped banners are cleared here; disposed ones that are
  // still held stay listed and are filtered out when counting.
  std::erase_if(banners, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : banners)
    if (weak.lock().get() == this) return;
  banners.push_back(weak_from_this());
}

}  // namespace adnet
