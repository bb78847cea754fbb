#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A failed call into the Android host; it ends the operation that made it.
class AndroidError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum class RuntimePlatform { Android, LinuxPlayer };

// A handle to an object on the Java side; empty when the call that should give one gave none.
struct JavaObject {
  int handle = 0;
  std::string className;
  explicit operator bool() const { return handle != 0; }
};

// The Android host activity, as a stand-in: the calls the game makes through the engine's bridge
// to Java classes, each recorded in order ("GetStatic <class>.<field>", "Call <method>",
// "CallStatic <class>.<method>", "RunOnUiThread", "Release <class>"), each one failing when a
// test says so; and the messages the host sends to a named scene object. Names and texts are
// passed as arguments, never put together into code.
class AndroidHost {
public:
  // The engine's own player class, whose static field holds the current activity.
  static constexpr const char* kPlayerClass = "citydrive.engine.PlayerActivity";

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool IsAndroid() { return platform() == RuntimePlatform::Android; }

  // The bridge. Each throws AndroidError when its step was made to fail, after recording it.
  static JavaObject FindClass(const std::string& className);
  static JavaObject GetStatic(const JavaObject& cls, const std::string& field);
  // A method of an object returning an object ("getApplicationContext") or a text ("getPackageName").
  static JavaObject Call(const JavaObject& target, const std::string& method);
  static std::string CallString(const JavaObject& target, const std::string& method);
  // "show" on a toast, and other calls without a result.
  static void CallVoid(const JavaObject& target, const std::string& method);
  // A static method with no argument, with a text, or "makeText"(context, text, duration).
  static void CallStatic(const JavaObject& cls, const std::string& method);
  static void CallStatic(const JavaObject& cls, const std::string& method, const std::string& text);
  static JavaObject CallStatic(const JavaObject& cls, const std::string& method, const JavaObject& context,
                               const std::string& text, int duration);
  // Posts the runnable to the activity's UI thread; the stand-in runs it at once.
  static void RunOnUiThread(const JavaObject& activity, const std::function<void()>& runnable);
  static void Release(const JavaObject& object);

  // Host and test side.
  static inline std::string packageName = "com.citydrive.game";
  static const std::vector<std::string>& calls();
  // The texts of the toasts shown, in order.
  static const std::vector<std::string>& toasts();
  // The next call whose method, field or class name is `name` fails (once).
  static void FailAt(const std::string& name);

  // Messages from the host to the scene object named `object`: queued, then handed in the
  // animation phase of the next frame to the receiver registered for that name; a message for a
  // name without a receiver is dropped.
  using Receiver = std::function<void(const std::string& method, const std::string& argument)>;
  static void SendMessage(const std::string& object, const std::string& method, const std::string& argument = {});
  static void SetReceiver(const std::string& object, Receiver receiver);
  // Hands every queued message now (the World does it each frame).
  static void DeliverMessages();

  // Android, the default package name, no calls, failures, messages or receivers.
  static void Reset();
};
