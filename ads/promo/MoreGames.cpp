#include "ads/promo/MoreGames.h"

#include "ads/publisher/PublisherSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/net/WWWForm.h"
#include "platform/services/AndroidHost.h"

namespace {

// Let go in the order context, activity, player class, also when a step fails.
struct Handles {
  JavaObject player, activity, context;
  ~Handles() {
    AndroidHost::Release(context);
    AndroidHost::Release(activity);
    AndroidHost::Release(player);
  }
};

bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void MoreGames::RateCurApp() {
  // 1.
  if (!AndroidHost::IsAndroid()) return;
  std::string package;
  {
    Handles h;
    // 2.-3. A failing call ends the operation with nothing opened.
    h.player = AndroidHost::FindClass(AndroidHost::kPlayerClass);
    h.activity = AndroidHost::GetStatic(h.player, "currentActivity");
    h.context = AndroidHost::Call(h.activity, "getApplicationContext");
    package = AndroidHost::CallString(h.context, "getPackageName");
    // 4. on leaving this block.
  }
  // 5. The package name is the host's answer: it goes into the address only in its own form.
  if (!IsPackageName(package)) {
    Log::Warning("The running app's package name is not a package name; no store page opened");
    return;
  }
  Application::OpenURL(PublisherSettings::Current().DetailsPagePrefix() + WWWForm::Escape(package));
}

bool MoreGames::IsPackageName(std::string_view text) {
  int parts = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    if (i == text.size() || !Letter(text[i])) return false;
    ++i;
    while (i < text.size() && (Letter(text[i]) || Digit(text[i]) || text[i] == '_')) ++i;
    ++parts;
    if (i == text.size()) return parts >= 2;
    if (text[i] != '.') return false;
    ++i;
  }
  return false;
}
