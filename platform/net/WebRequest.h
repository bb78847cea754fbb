#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/WWWForm.h"

// What became of a request: an HTTP status when the server answered, else the transport's error.
struct WebResult {
  bool ok = false;  // a 2xx answer
  long status = 0;
  std::string error;
};

// Web requests on a worker thread, with libcurl. The request owns copies of its address and
// body, so whoever started it may be gone before it ends. Only https is spoken (plain http only
// when the caller allows it), certificates and host names are checked, no redirect is followed
// and every request has a time-out. Results reach their callbacks on the main thread, in the
// animation phase of a frame.
class WebRequest {
public:
  using Callback = std::function<void(const WebResult&)>;

  // An absolute https URL with a host (or http, when allowed).
  static bool IsAllowedEndpoint(std::string_view url, bool allowInsecureHttp = false);

  // Starts a form POST and returns at once. A URL that is not allowed fails without a connection.
  static void Post(std::string url, const WWWForm& form, Callback done = {}, bool allowInsecureHttp = false);

  // Hands the results that have come in to their callbacks (the World does it each frame).
  static void DeliverResults();
  // Requests started and not yet delivered.
  static int pending();
  // Cancels what is in flight, drops what is queued and stops the worker; the next Post starts a
  // new one. Callbacks of cancelled requests never run.
  static void Shutdown();

  // Settings of the process: the time-out of one request, and a certificate bundle to trust
  // instead of the system's (empty: the system's).
  static inline long timeoutMilliseconds = 10000;
  static inline std::string certificateFile;
};
