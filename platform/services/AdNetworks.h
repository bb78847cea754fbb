#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

class GameObject;

// The three ad networks' stand-ins share this: how each one answers (set by tests and the host),
// what was asked of it, and the banners on the screen. All of it belongs to the current World,
// so each run starts as a fresh process would.
enum class AdNetwork { AdMob, Audience, Third };

struct AdNetworkSetup {
  bool fill = true;                   // loads succeed; the third network's shows finish
  std::string failMessage = "No fill";  // the error of a failed load (a failed show, third network)
  int frames = 1;                     // until a load's result, and until a shown ad closes
  bool ready = true;                  // third network: its placements are ready once initialised
  bool skip = false;                  // third network: the player skips a shown ad
};

struct AdNetworkRecord {
  int loads = 0;  // loads started, every format
  int shows = 0;  // ads shown, every format (a banner when it appears)
  std::vector<std::string> calls;  // every call made, in order, as "Type.Method argument"
};

class AdNetworks {
public:
  static AdNetworkSetup& Setup(AdNetwork network);
  static const AdNetworkRecord& Record(AdNetwork network);
  // Banner views on the screen now: loaded (and shown, where the network asks for it), not yet
  // disposed, and still held by someone.
  static int BannersOnScreen();

  static const char* Name(AdNetwork network);  // "admob", "audience", "third"
  static std::optional<AdNetwork> FromName(std::string_view name);
};

namespace adnet {

// What every ad object of the stand-ins has: its network, whether it was disposed (after which
// it is inert), and the scene object it was registered with, whose end stops its callbacks.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
  explicit AdObject(AdNetwork network, std::string type) : network_(network), type_(std::move(type)) {}
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  bool disposed() const { return disposed_; }
  AdNetwork network() const { return network_; }

protected:
  void Call(std::string_view method, std::string_view argument = {}) const;
  void CountLoad() const;
  void CountShow() const;
  const AdNetworkSetup& setup() const { return AdNetworks::Setup(network_); }
  // Delivers `callback` on the main thread `frames` frames later, unless this ad has been
  // disposed or its registered object is gone by then. The ad lives until then, as an SDK keeps
  // a loading ad alive for its callbacks.
  void Deliver(int frames, std::function<void()> callback);
  // Inert from now on; a second call does nothing.
  bool MarkDisposed();
  void RegisterWith(GameObject* owner);
  void ShowAsBanner();

private:
  AdNetwork network_;
  std::string type_;
  bool disposed_ = false;
  bool registered_ = false;
  Ref<GameObject> owner_;
};

// A list of handlers, called in the order they were added, as the SDKs' events are.
template <class... A>
class AdEvent {
public:
  AdEvent& operator+=(std::function<void(A...)> handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  void operator()(A... args) const {
    const auto handlers = handlers_;  // a handler may add handlers
    for (const auto& h : handlers) h(args...);
  }
  std::size_t size() const { return handlers_.size(); }

private:
  std::vector<std::function<void(A...)>> handlers_;
};

// Calls an optional callback field.
template <class F, class... A>
void Fire(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

}  // namespace adnet
