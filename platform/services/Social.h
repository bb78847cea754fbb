#pragma once
#include <functional>
#include <string>
#include <vector>

// The achievement service, as a stand-in: a local user who is signed in or not, a sign-in and
// progress reports whose callbacks arrive on the main thread a set number of frames later.
class Social {
public:
  using AuthenticateCallback = std::function<void(bool success)>;
  using ReportCallback = std::function<void(bool success)>;

  // Starts a sign-in; `callback` gets whether the local user is signed in. With callbackFrames 0
  // it runs at once, otherwise in the animation phase of that many frames later.
  static void Authenticate(AuthenticateCallback callback);
  static bool authenticated();
  static const std::string& userName();

  // Reports progress to an achievement; `callback` gets whether the service took it, on the same
  // timing as a sign-in. A report succeeds when the user is signed in and reports succeed.
  static void ReportProgress(const std::string& id, double progress, ReportCallback callback);
  // A report to `id` is waiting for its answer.
  static bool ReportPending(const std::string& id);

  struct Report {
    std::string id;
    double progress;
  };
  // Every report since the last Reset, in the order sent.
  static const std::vector<Report>& reports();
  static int ReportsTo(const std::string& id);

  // Host and test side: the account the device is signed in to (empty name when signed out).
  static void SetLocalUser(bool signedIn, std::string name = {});
  static inline int callbackFrames = 1;
  // Whether the service takes reports (a signed-in user is needed too).
  static inline bool reportsSucceed = true;
  static int authenticateCalls();
  // Signed out, no calls or reports, reports succeed, one frame of delay: as at process start.
  static void Reset();
};
