#include "scenes/playone/JobPage.h"

#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/NewAcceptButtonScript.h"
#include "platform/engine/Transform.h"
#include "scenes/SceneKit.h"

namespace {

Button* MakeButton(GameObject* go) {
  go->AddComponent<RectTransform>();
  go->AddComponent<Image>();
  return go->AddComponent<Button>();
}

void BuildDetails(GameObject* page) {
  GameObject* details = SceneKit::Node("JobDetails", page);
  const std::pair<const char*, const char*> labels[] = {
      {"_destination", "Destination"}, {"_product", "Product"}, {"_distance", "distance"}, {"_timetext", "timetex"}};
  for (const auto& [name, tag] : labels) SceneKit::Label(name, details)->gameObject()->tag = tag;
}

void BuildRow(PlayManager& pm, GameObject* page, int i) {
  const std::string n = std::to_string(i);
  GameObject* rowObject = SceneKit::Node("missionButArray" + n, page);
  Button* rowButton = MakeButton(rowObject);
  // Rows stacked down the page, each with its accept control at its right end.
  rowObject->GetComponent<RectTransform>()->Place({0.45f, 0.8f}, {800.0f, 76.0f}, {0.0f, -90.0f * static_cast<float>(i)});
  auto* row = rowObject->AddComponent<MissionButtonScript>();
  row->_missionIndex = i;
  row->_currentCity = 0;
  row->Lock = SceneKit::Art("job_locked");
  row->UnLock = SceneKit::Art("job_unlocked");
  rowButton->onClick.AddCall(row, "OnClickFunction");

  // Children 0 - 4: the lock pictures, the title, the locked overlay (child 3), the pay.
  row->LockImage = SceneKit::Picture("LockImage", rowObject, SceneKit::Art("job_locked"));
  row->SelectImage = SceneKit::Picture("SelectImage", rowObject, SceneKit::Art("job_select"));
  row->_shipmentTitles = SceneKit::Label("_shipmentTitles", rowObject);
  SceneKit::Picture("LockOverlay", rowObject, SceneKit::Art("job_overlay"));
  row->_costs = SceneKit::Label("_costs", rowObject);

  // What the board fill writes.
  pm.CourierCompany.push_back(SceneKit::Label("CourierCompany" + n, rowObject));
  pm.CourierName.push_back(SceneKit::Label("CourierName" + n, rowObject));
  pm.CourierType.push_back(SceneKit::Label("CourierType" + n, rowObject));
  pm.TypeName.push_back(SceneKit::Label("TypeName" + n, rowObject));
  pm.CourierDest.push_back(SceneKit::Label("CourierDest" + n, rowObject));
  pm.CourierTime.push_back(SceneKit::Label("CourierTime" + n, rowObject));
  pm.CostText.push_back(SceneKit::Label("CostText" + n, rowObject));
  pm.TrailerImage.push_back(SceneKit::Picture("TrailerImage" + n, rowObject));
  pm.missionButArray.push_back(row);

  // The accept control is always tappable and a locked row's accept does nothing, so it readies no
  // button (`ThisButton` stays empty): readying a row's own button would open a locked row, since
  // only the last accept control is readied, by every open row's pick.
  GameObject* acceptObject = SceneKit::Node("AcceptButton" + n, rowObject);
  MakeButton(acceptObject);
  acceptObject->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {140.0f, 60.0f}, {-10.0f, 0.0f});
  acceptObject->AddComponent<NewAcceptButtonScript>();
}

}  // namespace

void JobPage::Build(PlayManager& pm) {
  GameObject* page = pm.JobPanel.get();

  // One picture per trailer type of the job table.
  for (const char* art : {"trailer_city_bus", "trailer_coach"}) pm.TrailerSprite.push_back(SceneKit::Art(art));

  BuildDetails(page);
  for (int i = 0; i < kRows; ++i) BuildRow(pm, page, i);
  SceneKit::Arrange({SceneKit::ButtonFor(page, &pm, "DeclineMission")}, 1, {0.5f, 0.08f});
}
