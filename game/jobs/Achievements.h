#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The seven achievements the game reports, each tested where its event happens, and the table of
// configured ids they are reported to. A report sends progress 100; only a report the service
// takes stores its flag key, and while one waits for its answer no second goes to the same id.
class Achievements {
public:
  // The names of the configured ids; three of them are never reported.
  static constexpr std::array<std::string_view, 10> kNames{
      "achievement_trainee", "achievement_ride_with_pride", "achievement_bus_love", "achievement_cautious",
      "achievement_coined_it", "achievement_kching",        "achievement_champion", "achievement_genius",
      "achievement_big_shot", "achievement_expert"};

  // Name -> id, from the settings; the scene builders set it.
  static inline std::map<std::string, std::string, std::less<>> ids;
  // The id configured under `name`, empty when there is none.
  static std::string IdOf(std::string_view name);

  // ---- at every job completion, in this order
  static void CountDelivery();
  static void FirstJobDone();
  static void Drop5();
  // ---- at every continue from the job-complete page
  static void Route5();
  // ---- at every store of the vehicle prices (the shop): `vehiclePriceTest` is the shop's test
  static void FirstBuy(bool vehiclePriceTest);
  static void Buy3Bus(const std::vector<int>& TruckPrice);
  // ---- at a goods-damage charge of exactly 0, once the damage-free count is stored
  static void Cautious5();
  // ---- at the end of every speeding check
  static void Expert(float speed);
  // ---- the second UI layer's goods-damage figure at exactly 0; it has no configured id
  static void Secured();

private:
  // Sends the report to the id under `name` unless one to it is waiting; `key` = 1 when taken.
  static void Report(std::string_view name, const char* key);
  static bool FlagMissingOrZero(const char* key);
};
