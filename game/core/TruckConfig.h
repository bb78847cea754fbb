#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// The vehicle panel's three stat bars (speed, pickup, handling) for the vehicle shown, and its
// rows of pips.
class TruckConfig : public Behaviour, public SceneRefs {
public:
  static inline Ref<TruckConfig> instance;

  Ref<Image> speed_img;
  Ref<Image> pickup_img;
  Ref<Image> handle_img;
  std::vector<Ref<GameObject>> speed;
  std::vector<Ref<GameObject>> pickup;
  std::vector<Ref<GameObject>> handling;
  int SpeedL = 0;
  int PickupL = 0;
  int HandlingL = 0;

  void Awake() override;
  void Start() override;

  void CurTruck();
  void TruckFeatures();

  // The vehicle index the bars last showed; -1 before the first.
  int shownTruck() const { return truck; }

  const MethodTable& Methods() const override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;

private:
  int truck = -1;
};
