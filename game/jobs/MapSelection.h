#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// The start-city map of the selection menu: four map points, one highlighted. The stored
// "MapSelected" point becomes a start place ("SpawnPoint") through a fixed table each time a
// MapSelection starts.
class MapSelection : public Behaviour, public SceneRefs {
public:
  static inline Ref<MapSelection> instance;

  // Index = map point 0..3; each carries a text label among its children.
  std::vector<Ref<Image>> MapPoint;
  Ref<Sprite> showBG;
  Ref<Sprite> grayBG;

  void Awake() override;
  void Start() override;

  void SelectPoint(int Num);
  void ShowUIElement();

  // The start place a map point stands for; -1 for a value outside the table.
  static int StartPlaceOf(int mapPoint);

  const MethodTable& Methods() const override;

private:
  int MapSelected = 2;

  void Highlight(int point);
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
