#pragma once
#include <functional>
#include <string>

// The achievement service's sign-in, as a stand-in: a local user who is signed in or not, and a
// sign-in whose callback arrives on the main thread a set number of frames later.
class Social {
public:
  using AuthenticateCallback = std::function<void(bool success)>;

  // Starts a sign-in; `callback` gets whether the local user is signed in. With callbackFrames 0
  // it runs at once, otherwise in the animation phase of that many frames later.
  static void Authenticate(AuthenticateCallback callback);
  static bool authenticated();
  static const std::string& userName();

  // Host and test side: the account the device is signed in to (empty name when signed out).
  static void SetLocalUser(bool signedIn, std::string name = {});
  static inline int callbackFrames = 1;
  static int authenticateCalls();
  // Signed out, no calls, one frame of delay: as at process start.
  static void Reset();
};
