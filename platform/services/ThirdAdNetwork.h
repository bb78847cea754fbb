#pragma once
#include <string>

// The third ad network's stand-in: initialise with a game id, listeners, the ready test and
// showing a placement. Its placements are ready once it is initialised, unless
// AdNetworks::Setup(AdNetwork::Third) says not; a shown ad finishes a set number of frames later,
// its events reaching the listeners on the main thread.
enum class ShowResult { Failed, Skipped, Finished };

class ThirdAdListener {
public:
  virtual ~ThirdAdListener() = default;
  virtual void OnAdsReady(const std::string& placementId) = 0;
  virtual void OnAdsDidError(const std::string& message) = 0;
  virtual void OnAdsDidStart(const std::string& placementId) = 0;
  virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class ThirdAdNetwork {
public:
  static void Initialize(const std::string& gameId, bool testMode);
  static bool isInitialized();
  static const std::string& gameId();
  static bool testMode();

  // A listener is told of events until it is removed; removing one never added is harmless.
  static void AddListener(ThirdAdListener* listener);
  static void RemoveListener(ThirdAdListener* listener);
  static std::size_t listenerCount();

  static bool IsReady(const std::string& placementId);
  static void Show(const std::string& placementId);
};
