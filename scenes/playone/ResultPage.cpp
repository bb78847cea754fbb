/*
 * Fills the job-complete page, then creates the two long-lived objects that work with it and the
 * closed pages laid over the canvas. Build first makes the counters and labels, next the UI layer,
 * then the result manager, which receives pointers to all of these and is returned to the caller.
 * The prompt, control choice and loading pages come last and are handed to the UI layer. Much of
 * the wiring rests on creation order, because child positions and picture indices follow from it.
 */
#include "scenes/playone/ResultPage.h"

#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/ExperiencePts.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/NewDropPoint.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/ResultCounter.h"
#include "game/jobs/TImerScript.h"
#include "game/screens/NewUIManager.h"
#include "platform/engine/Transform.h"
#include "scenes/SceneKit.h"

namespace {

// Puts the component on the label's own object and returns it typed, so Build can store it
// straight in the matching result field. The label reads "$0" until something else writes to it.
template <class C>
C* Counter(const char* name, GameObject* page) {
  return SceneKit::Label(name, page, "$0")->gameObject()->AddComponent<C>();
}

// A closed page over the whole screen that takes the taps while it is open.
GameObject* ClosedPage(const char* name, GameObject* canvas) {
  GameObject* page = SceneKit::Node(name, canvas, false);
  SceneKit::Rect(page)->Stretch();
  SceneKit::Backdrop(page);
  return page;
}

// A row of the job-list prompt: child 0 holds the title, which holds the pay; then the lock
// pictures and the locked overlay (child 3).
void PromptRow(GameObject* prompt, int i) {
  const std::string n = std::to_string(i);
  GameObject* rowObject = SceneKit::Node("PromptRow" + n, prompt);
  // Rows are 76 high and 90 apart, leaving a gap of 14; row 4 sits 360 below row 0.
  SceneKit::Rect(rowObject)->Place({0.5f, 0.75f}, {800.0f, 76.0f}, {0.0f, -90.0f * static_cast<float>(i)});
  rowObject->AddComponent<Image>();
  auto* button = rowObject->AddComponent<Button>();
  auto* row = rowObject->AddComponent<MissionButtonScript>();
  row->_missionIndex = i;
  row->Lock = SceneKit::Art("job_locked");
  row->UnLock = SceneKit::Art("job_unlocked");
  button->onClick.AddCall(row, "OnClickFunction");

  // Creation order fixes the child numbers: this holder is 0, the lock picture 1, the select
  // picture 2 and the overlay 3. Title and pay nest inside the holder, so they take no number of
  // the row's own.
  GameObject* labels = SceneKit::Node("PromptLabels" + n, rowObject);
  row->_shipmentTitles = SceneKit::Label("PromptTitle" + n, labels);
  row->_costs = SceneKit::Label("PromptPay" + n, row->_shipmentTitles->gameObject());
  row->LockImage = SceneKit::Picture("PromptLockImage" + n, rowObject, SceneKit::Art("job_locked"));
  row->SelectImage = SceneKit::Picture("PromptSelectImage" + n, rowObject, SceneKit::Art("job_select"));
  SceneKit::Picture("PromptLockOverlay" + n, rowObject, SceneKit::Art("job_overlay"));
}

}  // namespace

NewDropPoint* ResultPage::Build(PlayManager& pm, NewGameManager& jobs, TImerScript& timer, GameObject* canvas) {
  GameObject* page = pm.CompletePanel.get();

  // The counters in the order the sequence starts them, then the page's texts.
  auto* time = Counter<TotalTImeBonus>("_toytymBonus", page);
  auto* distance = Counter<DistanceBonus>("_dstb", page);
  auto* money = Counter<JobMoneyBonus>("_jbInst", page);
  auto* damage = Counter<GoodDamageCharges>("_gdch", page);
  auto* traffic = Counter<TrafficViolationCharges>("_traffcVic", page);
  auto* total = Counter<TotalRevenueBonus>("_totalrvnInst", page);
  // Made without Counter because experience is not money and must not start as "$0".
  auto* experience = SceneKit::Label("_experInts", page)->gameObject()->AddComponent<ExperiencePts>();
  pm.MissionRoadText = SceneKit::Label("MissionRoadText", page);
  pm.TravelPassangerText = SceneKit::Label("TravelPassangerText", page);
  GameObject* finish = SceneKit::Node("_levelCompletePannelFinishScreen", page);

  // Created without a parent, so closing the complete page does not switch it off.
  auto* ui = SceneKit::Node("NewUIManager")->AddComponent<NewUIManager>();

  // The result manager lives on an object of its own that stays on, so what it starts at a
  // finish outlives the drop point.
  auto* results = SceneKit::Node("ResultManager")->AddComponent<NewDropPoint>();
  results->_uimng = ui;
  results->_gmngInst = &jobs;
  results->_tmInst = &timer;
  results->_toytymBonus = time;
  results->_dstb = distance;
  results->_jbInst = money;
  results->_gdch = damage;
  results->_traffcVic = traffic;
  results->_totalrvnInst = total;
  results->_experInts = experience;
  results->_levelText = SceneKit::Label("_levelText", page, "Level 0");
  results->_exPointsTextRty = SceneKit::Label("_exPointsTextRty", page, "0");
  results->_timetakentextminutes = SceneKit::Label("_timetakentextminutes", page);
  results->_distancetakentext = SceneKit::Label("_distancetakentext", page);

  // The second layer's closed pages.
  GameObject* prompt = ClosedPage("_lvlSelectPropmt", canvas);
  SceneKit::Label("PromptHeading", prompt, "Jobs");
  // The heading is child 0 and the spares are 1 to 3, so row i becomes child 4 + i; dropping a
  // spare would shift every row.
  for (const char* spare : {"PromptSpare1", "PromptSpare2", "PromptSpare3"}) SceneKit::Node(spare, prompt);
  for (int i = 0; i < 5; ++i) PromptRow(prompt, i);
  ui->_lvlSelectPropmt = prompt;

  GameObject* choice = ClosedPage("ControlChoice", canvas);
  Button* wheel = SceneKit::ButtonFor(choice, ui, "SteeringSelect");
  Button* buttons = SceneKit::ButtonFor(choice, ui, "ButtonControl");
  SceneKit::Arrange({wheel, buttons}, 2, {0.5f, 0.5f});
  ui->_steeringButtons = wheel->gameObject();
  ui->_buttonsCOntrols = buttons->gameObject();
  // Pictures go in as pairs, plain then chosen: 0 and 1 for the wheel, 2 and 3 for the buttons.
  // Both options therefore start with their plain picture, from indices 0 and 2.
  for (const char* art : {"wheel", "wheel_chosen", "buttons", "buttons_chosen"})
    ui->_swipeInages.push_back(SceneKit::Art(std::string("control_") + art));
  wheel->GetComponent<Image>()->sprite = ui->_swipeInages[0];
  buttons->GetComponent<Image>()->sprite = ui->_swipeInages[2];

  ui->_loadingPannel = ClosedPage("_loadingPannel", canvas);
  // Throws if no station has been added yet, so the map has to be built before this runs.
  ui->_currentMissionTriggerPoint = pm.MissionTrigger.at(0);
  ui->_levelCompletePannelFinishScreen = finish;
  return results;
}
