/*
 * Imitates the bridge to Java in memory: a call checks its handles, is recorded, may be made to
 * fail, and then returns an invented handle or a fixed answer. Messages take a separate path, from
 * a queue that any thread may fill to the receiver registered for the object's name. This state is
 * global to the process and outlives a World, so runs that must not affect each other need Reset
 * between them.
 */
#include "platform/services/AndroidHost.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/engine/World.h"

namespace {

struct Message {
  std::string object, method, argument;
};

struct HostState {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::vector<std::string> calls;
  std::vector<std::string> toasts;
  // A multiset, so the same name can be set to fail several times: after two FailAt("show"), the
  // next two "show" calls throw and the third succeeds.
  std::multiset<std::string> failAt;
  std::map<std::string, AndroidHost::Receiver> receivers;
  int nextHandle = 1;
};

HostState& H() {
  static HostState h;
  return h;
}

// The host side may send from a thread of its own.
std::mutex& InboxLock() {
  static std::mutex m;
  return m;
}
// Access it only with InboxLock held. It is kept out of HostState because the rest of that state
// has no lock.
std::vector<Message>& Inbox() {
  static std::vector<Message> inbox;
  return inbox;
}

// Records before failing, so a failed call still appears in calls(). The record and the name to
// match differ: reading the activity is recorded with its class and field, but fails on
// "currentActivity" alone.
void Step(const std::string& record, const std::string& name) {
  H().calls.push_back(record);
  if (auto it = H().failAt.find(name); it != H().failAt.end()) {
    // Erasing by iterator uses up one planned failure; erasing by name would drop all the equal
    // ones.
    H().failAt.erase(it);
    throw AndroidError("Android call failed: " + record);
  }
}

JavaObject NewObject(std::string className) { return {H().nextHandle++, std::move(className)}; }

// Runs before Step, so a call on an empty handle throws without being recorded and without using
// up a planned failure.
void Need(const JavaObject& o, const char* what) {
  if (!o) throw AndroidError(std::string("Android call on an empty ") + what);
}

class HostMessages : public WorldSystem {
public:
  void Animate() override { AndroidHost::DeliverMessages(); }
};

}  // namespace

RuntimePlatform AndroidHost::platform() { return H().platform; }
void AndroidHost::SetPlatform(RuntimePlatform p) { H().platform = p; }

JavaObject AndroidHost::FindClass(const std::string& className) {
  Step("FindClass " + className, className);
  return NewObject(className);
}

JavaObject AndroidHost::GetStatic(const JavaObject& cls, const std::string& field) {
  Need(cls, "class");
  Step("GetStatic " + cls.className + "." + field, field);
  return NewObject(field == "currentActivity" ? "android.app.Activity" : "java.lang.Object");
}

JavaObject AndroidHost::Call(const JavaObject& target, const std::string& method) {
  Need(target, "object");
  Step("Call " + method, method);
  return NewObject(method == "getApplicationContext" ? "android.content.Context" : "java.lang.Object");
}

std::string AndroidHost::CallString(const JavaObject& target, const std::string& method) {
  Need(target, "object");
  Step("Call " + method, method);
  return method == "getPackageName" ? packageName : std::string();
}

void AndroidHost::CallVoid(const JavaObject& target, const std::string& method) {
  Need(target, "object");
  Step("Call " + method, method);
}

void AndroidHost::CallStatic(const JavaObject& cls, const std::string& method) {
  Need(cls, "class");
  Step("CallStatic " + cls.className + "." + method, method);
}

// The text is left out of the record, which shows only the class and method.
void AndroidHost::CallStatic(const JavaObject& cls, const std::string& method, const std::string& text) {
  Need(cls, "class");
  Step("CallStatic " + cls.className + "." + method, method);
  (void)text;
}

JavaObject AndroidHost::CallStatic(const JavaObject& cls, const std::string& method, const JavaObject& context,
                                   const std::string& text, int duration) {
  Need(cls, "class");
  Need(context, "context");
  // The duration goes into the record, as in "CallStatic android.widget.Toast.makeText 1". A
  // planned failure throws here, before the text reaches toasts().
  Step("CallStatic " + cls.className + "." + method + " " + std::to_string(duration), method);
  JavaObject toast = NewObject(cls.className);
  if (cls.className == "android.widget.Toast" && method == "makeText") H().toasts.push_back(text);
  return toast;
}

void AndroidHost::RunOnUiThread(const JavaObject& activity, const std::function<void()>& runnable) {
  Need(activity, "activity");
  Step("RunOnUiThread", "runOnUiThread");
  // Runs inside this call, so an exception from the runnable passes straight to the caller.
  if (runnable) runnable();
}

void AndroidHost::Release(const JavaObject& object) {
  // Does not go through Step, so FailAt cannot make a release throw; an empty handle is ignored
  // and not recorded.
  if (object) H().calls.push_back("Release " + object.className);
}

const std::vector<std::string>& AndroidHost::calls() { return H().calls; }
const std::vector<std::string>& AndroidHost::toasts() { return H().toasts; }
void AndroidHost::FailAt(const std::string& name) { H().failAt.insert(name); }

void AndroidHost::SendMessage(const std::string& object, const std::string& method, const std::string& argument) {
  {
    std::lock_guard lock(InboxLock());
    Inbox().push_back({object, method, argument});
  }
  // Asks for the system whose Animate delivers the queue. Without a World the message simply stays
  // queued.
  if (World::Exists()) World::Current().System<HostMessages>();
}

void AndroidHost::SetReceiver(const std::string& object, Receiver receiver) {
  if (receiver)
    H().receivers[object] = std::move(receiver);
  else
    H().receivers.erase(object);
}

void AndroidHost::DeliverMessages() {
  std::vector<Message> due;
  {
    std::lock_guard lock(InboxLock());
    // Takes the whole queue and lets go of the lock before any receiver runs. A receiver can then
    // call SendMessage without deadlocking, and its message waits for the next delivery.
    due.swap(Inbox());
  }
  for (const Message& m : due) {
    auto it = H().receivers.find(m.object);
    if (it == H().receivers.end()) continue;
    Receiver receiver = it->second;  // a receiver may replace itself
    World::Guard(nullptr, "host message", [&] { receiver(m.method, m.argument); });
  }
}

void AndroidHost::Reset() {
  // Also restarts handle numbering at 1 and returns to the Android platform. The package name and
  // the queue live outside HostState, so they are reset separately.
  H() = HostState{};
  packageName = "com.citydrive.game";
  std::lock_guard lock(InboxLock());
  Inbox().clear();
}
