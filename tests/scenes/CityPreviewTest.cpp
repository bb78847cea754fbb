#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// The driving scene's preview, started from its HUD button.
class CityPreview : public SceneFixture {
protected:
  PlayManager& pm() { return *PlayManager::instance; }
  Transform& rig() { return *Find("MainCamera").transform(); }
  VehicleController& bus() { return *pm().playerIns->GetComponent<VehicleController>(); }
  bool UnderControl() { return bus().canControl && bus().engineRunning; }
  VehicleCamManager& cameras() { return *FindObjectOfType<VehicleCamManager>(); }

  std::vector<Ref<Transform>>& Views(int city) {
    std::vector<Ref<Transform>>* all[] = {&pm().T1, &pm().T2, &pm().T3, &pm().T4};
    return *all[city];
  }
  // The view the camera stands at, or -1.
  int AtView(const std::vector<Ref<Transform>>& views) {
    for (std::size_t i = 0; i < views.size(); ++i)
      if (glm::distance(views[i]->position(), rig().position()) < 0.01f) return static_cast<int>(i);
    return -1;
  }

  // Starts the preview of `city` and runs it to the hand-over: how long it took, and the views
  // shown in order.
  struct Run {
    double seconds = 0.0;
    std::vector<int> shown;
    bool hudHidden = true;
  };
  Run Preview(int city) {
    NewGameManager::instance->_currentCityNo = city;
    const std::vector<Ref<Transform>> none;
    const auto& views = city >= 0 && city < 4 ? Views(city) : none;
    Tap("StartShowButton");
    const double start = Time::time;
    Run run;
    while (pm().CameraCount == 1 && Time::time < start + 60.0) {
      const int at = AtView(views);
      if (at >= 0 && (run.shown.empty() || run.shown.back() != at)) run.shown.push_back(at);
      Frames(1);
      if (pm().CameraCount == 1 && Time::time > start + 0.6) run.hudHidden = run.hudHidden && !Shown("PlayPanel");
    }
    run.seconds = Time::time - start;
    return run;
  }
};

struct LengthRow {
  const char* what;
  int city;
  int views;  // kept of the city's viewpoints; -1 all
  double seconds;
};
void PrintTo(const LengthRow& r, std::ostream* os) { *os << r.what; }

class PreviewLength : public CityPreview, public ::testing::WithParamInterface<LengthRow> {};

// 0.5 s, then 2 s on the first view, 3.5 s for each further one, 1.5 s of closing fade; the views
// in order; the HUD hidden all along and back at the end.
TEST_P(PreviewLength, LastsForItsViewsAndShowsThemInOrder) {
  const LengthRow& row = GetParam();
  Open("PlayOne");
  if (row.views >= 0) Views(row.city).resize(static_cast<std::size_t>(row.views));
  const int n = row.city < 4 ? static_cast<int>(Views(row.city).size()) : 0;
  const Run run = Preview(row.city);
  EXPECT_NEAR(run.seconds, row.seconds, 1.5 / 60.0);
  std::vector<int> order;
  for (int i = 0; i < n; ++i) order.push_back(i);
  EXPECT_EQ(run.shown, order);
  EXPECT_TRUE(run.hudHidden);
  EXPECT_NE(pm().CameraCount, 1);  // the view cycle has taken over
  EXPECT_TRUE(Shown("PlayPanel"));
  EXPECT_TRUE(Problems().empty());
}

INSTANTIATE_TEST_SUITE_P(Cities, PreviewLength,
                         ::testing::Values(LengthRow{"OneView", 0, 1, 4.0}, LengthRow{"Budapest4", 0, -1, 14.5},
                                           LengthRow{"Frankfurt3", 1, -1, 11.0}, LengthRow{"Warsaw5", 2, -1, 18.0},
                                           LengthRow{"CityFive", 5, -1, 4.0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The objects of the views between the first and the last go on and off again; the last stays on.
TEST_F(CityPreview, OnlyTheLastViewsObjectStaysOn) {
  Open("PlayOne");
  std::vector<bool> everOn(4, false);
  NewGameManager::instance->_currentCityNo = 0;
  Tap("StartShowButton");
  while (pm().CameraCount == 1) {
    Frames(1);
    for (std::size_t i = 0; i < 4; ++i) everOn[i] = everOn[i] || pm().T1[i]->gameObject()->activeSelf();
  }
  EXPECT_EQ(everOn, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(pm().T1[3]->gameObject()->activeSelf());

  // The closing fades switch themselves off and let go of their callbacks.
  Seconds(3.0f);
  EXPECT_FALSE(Shown("FadePanel"));
  EXPECT_FALSE(Shown("FadePanelReverce"));
  EXPECT_EQ(UIAnimation::instance->FadePanel->onComplete.CountOf(&cameras(), "OnFinished_2"), 0);
  EXPECT_EQ(UIAnimation::instance->FadePanelReverce->onComplete.CountOf(&cameras(), "OnFinished_1"), 0);
}

// Started after the camera start-up had handed the vehicle over, the preview leaves it under
// control; started while the vehicle still waits in its selection state, it hands it over.
TEST_F(CityPreview, EndsWithTheVehicleUnderControl) {
  PlayerPrefs::SetInt("Preview", 1);
  Open("PlayOne");
  Seconds(3.0f);
  ASSERT_TRUE(UnderControl());
  Preview(1);
  Frames(1);
  EXPECT_TRUE(UnderControl());
  EXPECT_TRUE(Shown("PlayPanel"));
}

TEST_F(CityPreview, HandsOverAVehicleStillInItsSelectionState) {
  Open("PlayOne");  // no stored preview flag: the start-up hands nothing over
  Seconds(3.0f);
  ASSERT_FALSE(UnderControl());
  Preview(0);
  Frames(1);
  EXPECT_TRUE(UnderControl());
  EXPECT_EQ(PlayerPrefs::GetInt("ControlsSet", -1), 2);
}

}  // namespace
