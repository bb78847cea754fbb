#pragma once
#include <functional>
#include <string>
#include <vector>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running application: links are recorded (never run), quitting is only requested.
class Application {
public:
  static void OpenURL(const std::string& url);
  static void Quit();
  static bool quitRequested();
  static const std::vector<std::string>& openedUrls();
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);
  static void SetUrlObserver(std::function<void(const std::string&)> observer);
  static void Reset();
};

// The device screen in pixels; a setting of the host (1280×720 unless told otherwise).
class Screen {
public:
  static inline int width = 1280;
  static inline int height = 720;
};
