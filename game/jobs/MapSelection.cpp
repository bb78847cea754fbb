#include "game/jobs/MapSelection.h"

#include <array>
#include <string>

#include "game/core/PlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Map point -> start place.
constexpr std::array<int, 4> kStartPlaces{1, 3, 0, 2};

bool InPlayOne() { return SceneManager::GetActiveScene().name == "PlayOne"; }

Text* LabelOf(const Image& point) { return point.gameObject()->GetComponentInChildren<Text>(true); }

}  // namespace

void MapSelection::Awake() { instance = this; }

void MapSelection::Start() {
  // 1. The stored point highlighted, 2 on a first run; the driving scene draws no map.
  if (!InPlayOne()) {
    if (PlayerPrefs::HasKey("MapSelected")) {
      MapSelected = PlayerPrefs::GetInt("MapSelected");
    } else {
      MapSelected = 2;
      PlayerPrefs::SetInt("MapSelected", 2);
    }
    Highlight(MapSelected);
  }

  // 2. The stored point becomes the start place; a value outside the table changes nothing.
  const int place = StartPlaceOf(PlayerPrefs::GetInt("MapSelected"));
  if (place < 0) return;
  if (PlayManager* pm = PlayManager::instance.get()) pm->CitySelected(place);
}

void MapSelection::SelectPoint(int Num) {
  // 1. Every point grey.
  for (const auto& point : MapPoint) {
    Image* image = point.get();
    if (!image) continue;
    if (Text* label = LabelOf(*image)) label->color = Color::white();
    image->sprite = grayBG;
  }

  // 2. The choice is stored as it came; the start place follows at the next start.
  PlayerPrefs::SetInt("MapSelected", Num);

  // 3.
  Highlight(Num);

  // 4.
  if (InPlayOne() && InRange(MapPoint, Num))
    if (Image* image = MapPoint[static_cast<std::size_t>(Num)].get()) image->SetEnabled(true);
}

void MapSelection::ShowUIElement() {}

int MapSelection::StartPlaceOf(int mapPoint) {
  return InRange(kStartPlaces, mapPoint) ? kStartPlaces[static_cast<std::size_t>(mapPoint)] : -1;
}

// A point outside the map draws nothing.
void MapSelection::Highlight(int point) {
  if (!InRange(MapPoint, point)) return;
  Image* image = MapPoint[static_cast<std::size_t>(point)].get();
  if (!image) return;
  image->sprite = showBG;
  if (Text* label = LabelOf(*image)) label->color = Color::yellow();
}

const MethodTable& MapSelection::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("SelectPoint", &MapSelection::SelectPoint)
                                   .Add("ShowUIElement", &MapSelection::ShowUIElement);
  return t;
}

void MapSelection::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("MapPoint", MapPoint);
  v.Need("showBG", showBG);
  v.Need("grayBG", grayBG);
}
