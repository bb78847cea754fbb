/*
 * Turns screen sizes into layout metrics with DeviceUtil::Init and checks those metrics, then
 * checks what a ScreenAdaptor makes of them when its element starts. Sizes go in through the
 * static Screen::width and Screen::height, and results come back as DeviceUtil statics or as the
 * element's transform. As these statics outlive a test, the tests reset DeviceUtil before the next
 * one runs. The adaptor tests must call UseScreen before Element, because the metrics have to be
 * in place when the adaptor starts.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/layout/DeviceUtil.h"
#include "game/layout/ScreenAdaptor.h"
#include "platform/engine/Transform.h"

namespace {

// Input size and expected metrics. scaleX is width / 1280, scaleY is height / 720 and adjustScaleX
// is scaleX / scaleY: 2340x1080 gives 1.828125, 1.5 and 1.21875.
struct ScreenRow {
  int w, h;
  float width, height, scaleX, scaleY, adjustScaleX;
  bool standard;
};

void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.w << "x" << r.h; }

class DeviceUtilInit : public ::testing::TestWithParam<ScreenRow> {
protected:
  void SetUp() override { DeviceUtil::Reset(); }
  void TearDown() override {
    Screen::width = 1280;
    Screen::height = 720;
    DeviceUtil::Reset();
  }
};

TEST_P(DeviceUtilInit, TakesTheLongerSideAsWidthAndScalesAgainstTheReference) {
  const ScreenRow& r = GetParam();
  Screen::width = r.w;
  Screen::height = r.h;
  DeviceUtil::Init();

  EXPECT_EQ(DeviceUtil::width, r.width);
  EXPECT_EQ(DeviceUtil::height, r.height);
  EXPECT_FLOAT_EQ(DeviceUtil::scaleX, r.scaleX);
  EXPECT_FLOAT_EQ(DeviceUtil::scaleY, r.scaleY);
  // The UI scale follows the height ratio, so 2340x1080 expects 1.5 here and not 1.828125.
  EXPECT_FLOAT_EQ(DeviceUtil::ui_Scale, r.scaleY);
  EXPECT_FLOAT_EQ(DeviceUtil::adjustScaleX, r.adjustScaleX);
  EXPECT_FLOAT_EQ(DeviceUtil::adjustScaleY, 1.0f);
  EXPECT_EQ(DeviceUtil::IsStandardScreen(), r.standard);
  EXPECT_EQ(DeviceUtil::fullscreenWidth, 1280.0f);
  EXPECT_EQ(DeviceUtil::ui_Scale_Height, 720.0f);
}

// 720x1280 expects the same metrics as 1280x720 because the longer side counts as the width. One
// side of zero or less is enough to fall back to the reference, as 0x720 and -5x100 show.
INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceUtilInit,
    ::testing::Values(ScreenRow{1280, 720, 1280, 720, 1, 1, 1, true}, ScreenRow{720, 1280, 1280, 720, 1, 1, 1, true},
                      ScreenRow{1920, 1080, 1920, 1080, 1.5f, 1.5f, 1, false},
                      ScreenRow{2340, 1080, 2340, 1080, 1.828125f, 1.5f, 1.21875f, false},
                      ScreenRow{1024, 768, 1024, 768, 0.8f, 768.0f / 720.0f, 0.75f, false},
                      ScreenRow{1000, 1000, 1000, 1000, 0.78125f, 1000.0f / 720.0f, 0.5625f, false},
                      // A surface without size keeps the reference metrics.
                      ScreenRow{0, 0, 1280, 720, 1, 1, 1, true}, ScreenRow{0, 720, 1280, 720, 1, 1, 1, true},
                      ScreenRow{-5, 100, 1280, 720, 1, 1, 1, true}));

// Init runs twice with no Reset between, so metrics left over from 2340x1080 would show up here as
// an adjustScaleX of 1.21875.
TEST(DeviceUtil, AZeroScreenAfterARealOneReturnsToTheReference) {
  Screen::width = 2340;
  Screen::height = 1080;
  DeviceUtil::Init();
  Screen::width = 0;
  Screen::height = 0;
  DeviceUtil::Init();
  EXPECT_TRUE(DeviceUtil::IsStandardScreen());
  EXPECT_EQ(DeviceUtil::adjustScaleX, 1.0f);
  Screen::width = 1280;
  Screen::height = 720;
  DeviceUtil::Reset();
}

class ScreenAdaptorStart : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    DeviceUtil::Reset();
  }
  void TearDown() override {
    DeviceUtil::Reset();
    TestWorld::TearDown();
  }
  // An element with scene scale (0.5, 0.5, 2) at (100, 50, 3), started once.
  Transform& Element(bool open, bool adjustPos) {
    Transform* t = nullptr;
    Build([&] {
      GameObject* go = GameObject::Create("Element");
      auto* a = go->AddComponent<ScreenAdaptor>();
      // Both switches and the transform are set inside Build, before the frame that starts the
      // adaptor.
      a->openAdaptor = open;
      a->adjustPos = adjustPos;
      go->transform()->SetLocalScale({0.5f, 0.5f, 2.0f});
      go->transform()->SetLocalPosition({100.0f, 50.0f, 3.0f});
      t = go->transform();
    });
    Frames(1);
    return *t;
  }
  void UseScreen(int w, int h) {
    ::Screen::width = w;
    ::Screen::height = h;
    DeviceUtil::Init();
  }
};

TEST_F(ScreenAdaptorStart, AReferenceScreenInEitherOrientationChangesNothing) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    UseScreen(w, h);
    Transform& t = Element(true, true);
    EXPECT_EQ(t.localScale(), glm::vec3(0.5f, 0.5f, 2.0f));
    EXPECT_EQ(t.localPosition(), glm::vec3(100, 50, 3));
  }
}

TEST_F(ScreenAdaptorStart, A16By9ScreenLargerThanTheReferenceSetsTheScaleToOne) {
  UseScreen(1920, 1080);
  Transform& t = Element(true, true);
  // The factor is 1.5 / 1.5 = 1 and replaces the authored 0.5 instead of multiplying it; z keeps
  // its 2.
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f, 1.0f, 2.0f));
  EXPECT_EQ(t.localPosition(), glm::vec3(100, 50, 3));
}

TEST_F(ScreenAdaptorStart, AWideScreenReplacesTheScaleAndScalesThePosition) {
  UseScreen(2340, 1080);
  Transform& t = Element(true, true);
  EXPECT_EQ(t.localScale(), glm::vec3(1.21875f, 1.21875f, 2.0f));
  // Both x and y take adjustScaleX: 100 * 1.21875 = 121.875 and 50 * 1.21875 = 60.9375, while z
  // stays 3. These values are exact in binary, so plain equality holds.
  EXPECT_EQ(t.localPosition(), glm::vec3(121.875f, 60.9375f, 3.0f));

  Transform& unmoved = Element(true, false);
  EXPECT_EQ(unmoved.localScale(), glm::vec3(1.21875f, 1.21875f, 2.0f));
  EXPECT_EQ(unmoved.localPosition(), glm::vec3(100, 50, 3));
}

TEST_F(ScreenAdaptorStart, AClosedAdaptorOrAnUnmeasuredScreenChangesNothing) {
  UseScreen(2340, 1080);
  Transform& closed = Element(false, true);
  EXPECT_EQ(closed.localScale(), glm::vec3(0.5f, 0.5f, 2.0f));
  EXPECT_EQ(closed.localPosition(), glm::vec3(100, 50, 3));

  DeviceUtil::Reset();  // as in a process where Init has not run
  Transform& unmeasured = Element(true, true);
  EXPECT_EQ(unmeasured.localScale(), glm::vec3(0.5f, 0.5f, 2.0f));

  // Init falls back to the reference metrics for this size, so the adaptor sees a standard screen.
  UseScreen(0, 0);
  Transform& zero = Element(true, true);
  EXPECT_EQ(zero.localScale(), glm::vec3(0.5f, 0.5f, 2.0f));
  EXPECT_EQ(zero.localPosition(), glm::vec3(100, 50, 3));
}

}  // namespace
