#include "platform/engine/Application.h"

namespace {
struct AppState {
  bool quit = false;
  std::vector<std::string> urls;
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::function<void(const std::string&)> observer;
};
AppState& A() {
  static AppState a;
  return a;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
  A().urls.push_back(url);
  if (A().observer) A().observer(url);
}
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
const std::vector<std::string>& Application::openedUrls() { return A().urls; }
NetworkReachability Application::internetReachability() { return A().reach; }
void Application::SetInternetReachability(NetworkReachability r) { A().reach = r; }
void Application::SetUrlObserver(std::function<void(const std::string&)> o) { A().observer = std::move(o); }
void Application::Reset() {
  auto observer = std::move(A().observer);
  A() = AppState{};
  A().observer = std::move(observer);
}
