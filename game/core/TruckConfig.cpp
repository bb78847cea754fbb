/*
 * Shows the chosen vehicle's ratings, as filled bars from a fixed table and as rows of pips from
 * the component's own counts. Awake publishes the instance through which
 * PlayManager::CurrentSelectTruck refreshes the bars after each change of vehicle; Start fills
 * them once before that.
 */
#include "game/core/TruckConfig.h"

#include <array>

#include "game/core/PlayManager.h"

namespace {

struct Bars {
  float speed, pickup, handling;
};

// Fill amounts by vehicle index.
constexpr std::array<Bars, 5> kBars{{{0.4f, 0.4f, 0.6f},
                                     {0.6f, 0.4f, 0.6f},
                                     {0.7f, 0.6f, 0.8f},
                                     {0.8f, 0.7f, 0.8f},
                                     {0.9f, 0.8f, 0.9f}}};

void Fill(const Ref<Image>& bar, float amount) {
  if (Image* image = bar.get()) image->fillAmount = amount;
}

// Clears the whole row first so that a lower count leaves no old pips lit. A count of 3 lights
// entries 0 to 2; one beyond the row's length lights the full row, and zero or less lights none.
void ShowFirst(const std::vector<Ref<GameObject>>& row, int count) {
  for (const auto& pip : row)
    if (GameObject* p = pip.get()) p->SetActive(false);
  for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i)
    if (GameObject* p = row[static_cast<std::size_t>(i)].get()) p->SetActive(true);
}

}  // namespace

void TruckConfig::Awake() { instance = this; }

void TruckConfig::Start() { CurTruck(); }

void TruckConfig::CurTruck() {
  PlayManager* pm = PlayManager::instance.get();
  if (!pm) return;
  // Recorded before the range check, so a choice of 5 is kept here even though the table ends at
  // index 4.
  truck = pm->CurrentTruck;
  // An index past the table leaves the bars as they are.
  if (truck < 0 || truck >= static_cast<int>(kBars.size())) return;
  const Bars& bars = kBars[static_cast<std::size_t>(truck)];
  Fill(speed_img, bars.speed);
  Fill(pickup_img, bars.pickup);
  Fill(handle_img, bars.handling);
}

void TruckConfig::TruckFeatures() {
  ShowFirst(speed, SpeedL);
  ShowFirst(pickup, PickupL);
  ShowFirst(handling, HandlingL);
}

const MethodTable& TruckConfig::Methods() const {
  static const MethodTable t =
      MethodTable().Add("CurTruck", &TruckConfig::CurTruck).Add("TruckFeatures", &TruckConfig::TruckFeatures);
  return t;
}

void TruckConfig::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("speed_img", speed_img);
  v.Need("pickup_img", pickup_img);
  v.Need("handle_img", handle_img);
  v.Need("speed", speed);
  v.Need("pickup", pickup);
  v.Need("handling", handling);
}
