/*
 * Checks three parts of the UI: how rectangles resolve against their parents, which widget
 * receives a tap, and how a slider treats bad numbers. The rectangle rows run against one fixed
 * parent, and a further test follows the chain of parents up to the screen. The tap tests share a
 * small page built by TapRule, where creation order decides what lies on top, so the order of the
 * calls in SetUp and in the tests matters. A tap is resolved in two steps: the topmost target is
 * found first, then the button it belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- rectangles

struct RectRow {
  // Serves both as the text in failure messages and as the source of the test's name, so it must
  // be unique among the rows.
  const char* what;
  // Anchors and pivot are fractions, the anchors of the parent and the pivot of the widget itself.
  // sizeDelta is added to the span between the anchors, so a negative value insets a stretched
  // widget.
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  ScreenRect expected;  // inside a parent at (100, 50) .. (500, 250)
};

// GoogleTest finds this by its name and prints the row with it in place of raw bytes.
void PrintTo(const RectRow& row, std::ostream* os) { *os << row.what; }

class RectCases : public TestWorld, public ::testing::WithParamInterface<RectRow> {};

TEST_P(RectCases, ResolveAgainstTheParentRectangle) {
  const RectRow& row = GetParam();
  GameObject* go = GameObject::Create("Widget");
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = row.anchorMin;
  rect->anchorMax = row.anchorMax;
  rect->pivot = row.pivot;
  rect->sizeDelta = row.sizeDelta;
  rect->SetAnchoredPosition(row.position);

  // For "moved" the anchor point is the parent's centre (300, 150), shifted by (10, -20) to (310,
  // 130). Half of 100 by 40 on either side gives (260, 110) to (360, 150). For the inset row the
  // span 400 by 200 shrinks to 380 by 180 around the same centre.
  EXPECT_EQ(rect->RectIn({{100, 50}, {500, 250}}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RectCases,
    ::testing::Values(
        RectRow{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0}, {{250, 130}, {350, 170}}},
        RectRow{"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {10, -20}, {{260, 110}, {360, 150}}},
        RectRow{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{100, 50}, {500, 250}}},
        RectRow{"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {{110, 60}, {490, 240}}},
        RectRow{"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {{100, 220}, {500, 250}}},
        RectRow{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {5, 5}, {{105, 55}, {155, 75}}},
        RectRow{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {0, 0}, {{450, 230}, {500, 250}}}),
    [](const auto& info) {
      // GoogleTest does not accept spaces or dashes in a test name, so "top-right corner" becomes
      // "top_right_corner".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
      return name;
    });

TEST_F(TestWorld, ARectangleIsResolvedUpItsParentsToTheScreen) {
  Screen::width = 1000;
  Screen::height = 500;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* page = GameObject::Create("Page", canvas->transform());
  // Insets the page by 50 on each side of the 1000 by 500 screen, giving (50, 50) to (950, 450).
  page->AddComponent<RectTransform>()->Stretch(50.0f);
  GameObject* button = GameObject::Create("Button", page->transform());
  // Places the button in the page's bottom-right corner: it ends at x = 950 and starts 100 to the
  // left, at 850, with its bottom on the page's, at 50.
  button->AddComponent<RectTransform>()->Place({1, 0}, {100, 40});

  EXPECT_EQ(page->GetComponent<RectTransform>()->WorldRect(), (ScreenRect{{50, 50}, {950, 450}}));
  EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect(), (ScreenRect{{850, 50}, {950, 90}}));
  EXPECT_EQ(button->GetComponent<RectTransform>()->WorldRect().center(), glm::vec2(900, 70));
}

// ---- the tap rule

class TapRule : public TestWorld {
protected:
  // A page filling the screen with two buttons side by side, and a label on the left one.
  void SetUp() override {
    TestWorld::SetUp();
    canvas = GameObject::Create("Canvas");
    page = Widget("Page", canvas, {{0, 0}, {1, 1}});
    page->AddComponent<Image>();
    // The tap points used below fit a screen of 1280 by 720: the anchor (0.25, 0.5) lies at (320,
    // 360) and the right button's at (960, 360). Each button is 100 by 100, so the left one spans
    // 270 to 370 across and 310 to 410 up.
    left = Widget("Left", page, {{0.25f, 0.5f}, {0.25f, 0.5f}});
    left->AddComponent<Image>();
    left->AddComponent<Button>();
    label = Widget("Label", left, {{0.5f, 0.5f}, {0.5f, 0.5f}});
    // The label covers only 300 to 340 by 340 to 380, which leaves a rim of the button on which
    // its own picture is hit.
    label->GetComponent<RectTransform>()->sizeDelta = {40, 40};
    label->AddComponent<Text>();
    right = Widget("Right", page, {{0.75f, 0.5f}, {0.75f, 0.5f}});
    // Has no Image on purpose: it shows that a button alone is enough to be a tap target.
    right->AddComponent<Button>();
  }

  static GameObject* Widget(const char* name, GameObject* parent, std::pair<glm::vec2, glm::vec2> anchors) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = anchors.first;
    rect->anchorMax = anchors.second;
    // Equal anchors span nothing, so the widget needs a size of its own. Stretched ones take
    // theirs from the parent.
    rect->sizeDelta = anchors.first == anchors.second ? glm::vec2(100, 100) : glm::vec2(0, 0);
    return go;
  }

  // A picture over the whole screen, drawn after everything built so far.
  GameObject* Cover(const char* name, GameObject* parent) {
    // Being the newest child puts it on top, so a test must call this after building what is to be
    // covered.
    GameObject* go = Widget(name, parent, {{0, 0}, {1, 1}});
    go->AddComponent<Image>();
    return go;
  }

  static Button* TappedAt(float x, float y) { return UiRaycast::ReceiverOf(UiRaycast::TopmostAt({x, y})); }

  GameObject* canvas = nullptr;
  GameObject* page = nullptr;
  GameObject* left = nullptr;
  GameObject* label = nullptr;
  GameObject* right = nullptr;
};

TEST_F(TapRule, ATapLandsOnTheTopmostTargetAndReachesTheButtonItBelongsTo) {
  // The label on the left button is the topmost target there; the tap still belongs to the button.
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360}), label);
  EXPECT_EQ(TappedAt(320, 360), left->GetComponent<Button>());
  // Off the label, the button's own picture; a button without a picture takes taps itself.
  EXPECT_EQ(UiRaycast::TopmostAt({280, 320}), left);
  // (280, 320) is inside the left button but outside its label, hence the check above it.
  EXPECT_EQ(TappedAt(960, 360), right->GetComponent<Button>());
  // Between the buttons only the page is hit, and it is no button.
  EXPECT_EQ(UiRaycast::TopmostAt({640, 360}), page);
  EXPECT_EQ(TappedAt(640, 360), nullptr);
  // Off the screen nothing is.
  EXPECT_EQ(UiRaycast::TopmostAt({-10, 360}), nullptr);
}

TEST_F(TapRule, ALaterSiblingOrRootCoversWhatWasDrawnBefore) {
  GameObject* popup = Cover("Popup", canvas);
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360}), popup);
  // The popup belongs to no button, and the tap is lost instead of falling through to the button
  // underneath.
  EXPECT_EQ(TappedAt(960, 360), nullptr);

  // Another canvas made later lies over the first.
  popup->SetActive(false);
  GameObject* overlay = GameObject::Create("Overlay");
  GameObject* loading = Cover("Loading", overlay);
  EXPECT_EQ(UiRaycast::TopmostAt({960, 360}), loading);

  // A button placed on the cover is above it.
  GameObject* onTop = Widget("OnTop", loading, {{0.75f, 0.5f}, {0.75f, 0.5f}});
  auto* button = onTop->AddComponent<Button>();
  EXPECT_EQ(TappedAt(960, 360), button);
}

TEST_F(TapRule, ARootWithAHigherSortingOrderLiesOverLaterRoots) {
  GameObject* layer = GameObject::Create("KeptLayer");
  layer->AddComponent<Canvas>()->sortingOrder = 10;
  GameObject* kept = Cover("Kept", layer);
  // A canvas made afterwards, as by a later scene, stays under it.
  GameObject* later = GameObject::Create("LaterCanvas");
  Cover("Later", later);
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360}), kept);

  // Equal orders keep the creation order; an inactive layer lets taps through.
  layer->GetComponent<Canvas>()->sortingOrder = 0;
  // With both orders at 0 the later root is on top again.
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360})->name, "Later");
  layer->GetComponent<Canvas>()->sortingOrder = 10;
  layer->SetActive(false);
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360})->name, "Later");
}

TEST_F(TapRule, InactiveDisabledAndNonTargetCoversLetTapsThrough) {
  GameObject* cover = Cover("Cover", canvas);
  Image* picture = cover->GetComponent<Image>();

  // Each way of opening the cover is undone before the next is tried, so that each check rests on
  // one cause.
  cover->SetActive(false);
  EXPECT_EQ(TappedAt(960, 360), right->GetComponent<Button>());
  cover->SetActive(true);

  picture->SetEnabled(false);
  EXPECT_EQ(TappedAt(960, 360), right->GetComponent<Button>());
  picture->SetEnabled(true);

  picture->raycastTarget = false;
  EXPECT_EQ(TappedAt(960, 360), right->GetComponent<Button>());

  // A label that is not a target lets the tap reach the picture under it.
  label->GetComponent<Text>()->raycastTarget = false;
  EXPECT_EQ(UiRaycast::TopmostAt({320, 360}), left);
}

TEST_F(TapRule, ANestedButtonTakesTheTapsOnItself) {
  GameObject* inner = Widget("Inner", left, {{0.5f, 0.5f}, {0.5f, 0.5f}});
  // The inner button covers 310 to 330 by 350 to 370. It is made after the label and so lies above
  // it at (320, 360).
  inner->GetComponent<RectTransform>()->sizeDelta = {20, 20};
  auto* innerButton = inner->AddComponent<Button>();
  EXPECT_EQ(TappedAt(320, 360), innerButton);
  // Outside the inner button the tap still goes to the outer one.
  EXPECT_EQ(TappedAt(280, 320), left->GetComponent<Button>());
}

TEST_F(TapRule, APageSlidingInCoversOnlyWhereItIsNow) {
  GameObject* sliding = Cover("Sliding", canvas);
  // Moved down by the full screen height, the page lies wholly below the screen.
  sliding->GetComponent<RectTransform>()->SetAnchoredPosition({0, -720});
  EXPECT_EQ(TappedAt(960, 360), right->GetComponent<Button>());
  sliding->GetComponent<RectTransform>()->SetAnchoredPosition({0, -400});
  // At -400 the page's top edge is at 720 - 400 = 320, so y = 300 hits it while y = 340 still
  // reaches the right button.
  EXPECT_EQ(UiRaycast::TopmostAt({960, 300}), sliding);
  EXPECT_EQ(TappedAt(960, 340), right->GetComponent<Button>());
}

// ---- sliders

TEST_F(TestWorld, ASliderRefusesNaNAndKeepsItsValueAndRange) {
  GameObject* go = GameObject::Create("Volume");
  auto* slider = go->AddComponent<Slider>();
  slider->SetRange(0.0f, 2.0f);
  slider->SetValue(1.5f);
  int told = 0;
  // Attached after the first SetValue, so that told counts only what follows.
  slider->onValueChanged = [&told](float) { ++told; };

  // The unary plus turns each lambda into a plain function pointer. Without it the four would have
  // different types and could not share one list.
  for (auto set : {+[](Slider& s) { s.SetValue(kNaN); }, +[](Slider& s) { s.SetValueWithoutNotify(kNaN); },
                   +[](Slider& s) { s.SetRange(kNaN, 1.0f); }, +[](Slider& s) { s.SetRange(0.0f, kNaN); }}) {
    try {
      set(*slider);
      // Records the failure without leaving the loop, so the other setters are still tried.
      ADD_FAILURE() << "a NaN was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("slider Volume: ")) << e.what();
      EXPECT_TRUE(std::string(e.what()).ends_with("is not a number")) << e.what();
    }
    // Checked after each setter, so a SetRange that stored one bound before refusing the other
    // would be noticed.
    EXPECT_EQ(slider->value(), 1.5f);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 2.0f);
  }
  EXPECT_EQ(told, 0);

  // Infinities are numbers: they clamp to the range.
  slider->SetValue(std::numeric_limits<float>::infinity());
  EXPECT_EQ(slider->value(), 2.0f);
  // The count of one shows that the listener was attached all along and that the refused values
  // did not reach it.
  EXPECT_EQ(told, 1);
}

}  // namespace
