/*
 * Tests game events against counters and flags kept in PlayerPrefs and hands those that qualify to
 * Report, which looks up the configured id and sends the progress. The flag key is written only in
 * the answer callback, so a report that fails leaves the stored state as it was and a later event
 * can try again. CountDelivery has to run before Drop5, which reads the count it writes.
 */
#include "game/jobs/Achievements.h"

#include <algorithm>

#include "game/core/WholeNumbers.h"
#include "game/jobs/MissionButtonScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"

std::string Achievements::IdOf(std::string_view name) {
  const auto it = ids.find(name);
  return it == ids.end() ? std::string() : it->second;
}

void Achievements::CountDelivery() {
  // The first delivery on a fresh store only creates the counter.
  if (!PlayerPrefs::HasKey("DropCount")) {
    PlayerPrefs::SetInt("DropCount", 0);
    return;
  }
  // The delivery that creates the counter is not counted, so on a fresh store the 21st delivery
  // brings DropCount to 20.
  PlayerPrefs::SetInt("DropCount", WholeNumbers::SaturatedAdd(PlayerPrefs::GetInt("DropCount"), 1));
}

void Achievements::FirstJobDone() {
  if (FlagMissingOrZero("FirstJobDone") && Social::authenticated()) Report("achievement_trainee", "FirstJobDone");
}

void Achievements::Drop5() {
  // No flag test: from the 20th counted delivery on, every completion reports again.
  if (PlayerPrefs::GetInt("DropCount", 0) >= 20 && Social::authenticated()) Report("achievement_expert", "drop5");
}

void Achievements::Route5() {
  int shown = 0;
  for (MissionButtonScript* row : World::Current().FindObjectsOfType<MissionButtonScript>())
    if (Image* select = row->SelectImage.get(); select && select->gameObject()->activeSelf()) ++shown;
  // The flag test reads "missing or not 0", and there is no sign-in test.
  const bool flagTest = !PlayerPrefs::HasKey("route5") || PlayerPrefs::GetInt("route5") != 0;
  if (shown == 5 && flagTest) Report("achievement_bus_love", "route5");
}

void Achievements::FirstBuy(bool vehiclePriceTest) {
  if (vehiclePriceTest && FlagMissingOrZero("FirstBuy") && Social::authenticated())
    Report("achievement_ride_with_pride", "FirstBuy");
}

void Achievements::Buy3Bus(const std::vector<int>& TruckPrice) {
  if (!FlagMissingOrZero("Buy3Bus")) return;
  // A price of 0 counts as owned: {0, 500, 0, 0} gives 3 and passes, {0, 500, 0} gives 2 and does
  // not.
  const auto owned = std::count(TruckPrice.begin(), TruckPrice.end(), 0);
  if (owned > 2 && Social::authenticated()) Report("achievement_big_shot", "Buy3Bus");
}

void Achievements::Cautious5() {
  // The taken report sets the damage-free count back to 1, so the next needs four more.
  if (PlayerPrefs::GetInt("Cautious5", 0) >= 5) Report("achievement_cautious", "Cautious5");
}

void Achievements::Expert(float speed) {
  // Exactly 100 qualifies here, while the speeding fine needs more than 100.
  if (speed >= 100.0f && FlagMissingOrZero("expert") && Social::authenticated()) Report("achievement_genius", "expert");
}

void Achievements::Secured() {
  if (!PlayerPrefs::HasKey("SecuredDrop")) {
    PlayerPrefs::SetInt("SecuredDrop", 0);
    return;
  }
  if (PlayerPrefs::GetInt("SecuredDrop") == 3 && FlagMissingOrZero("Secured") && Social::authenticated())
    Report("Secured", "Secured");
}

void Achievements::Report(std::string_view name, const char* key) {
  const std::string id = IdOf(name);
  if (id.empty()) {
    Log::Warning("No achievement id is configured for " + std::string(name) + "; nothing reported");
    return;
  }
  if (Social::ReportPending(id)) return;
  // The callback holds its own copy of the key, since the answer may come after this call has
  // returned.
  const std::string flag = key;
  Social::ReportProgress(id, 100.0, [flag](bool success) {
    if (success) PlayerPrefs::SetInt(flag, 1);
  });
}

// The default of 0 makes a key never stored read the same as a stored 0.
bool Achievements::FlagMissingOrZero(const char* key) { return PlayerPrefs::GetInt(key, 0) == 0; }
