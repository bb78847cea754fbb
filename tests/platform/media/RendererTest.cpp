/*
 * Checks when renderers count as visible and how behaviours on the same object hear of it.
 * Visibility is settled after LateUpdate in each frame, and a message goes out only on a change.
 * The answer comes from a value forced by the test, from camera frustums if those are switched on,
 * or else defaults to seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/media/VisibilitySystem.h"
#include "support/TestWorld.h"

namespace {

// Records visibility messages and the phase they came in.
class Node : public Behaviour {
public:
  // The hooks use this without a check, so it must be set before the first frame; MakeNode does so
  // as it adds the component.
  std::vector<std::string>* log = nullptr;
  void LateUpdate() override { log->push_back(name + " LateUpdate"); }
  void OnBecameVisible() override { log->push_back(name + " visible"); }
  void OnBecameInvisible() override { log->push_back(name + " invisible"); }
};

class RendererTest : public TestWorld {
protected:
  Renderer* MakeNode(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Node>()->log = &log;
    return go->AddComponent<Renderer>();
  }
  std::vector<std::string> log;
};

TEST_F(RendererTest, EveryBehaviourOfTheObjectHearsEachChangeInTheVisibilityPhase) {
  Renderer* r = MakeNode("Path");
  Frames(1);
  // Headless, a renderer is seen until a test says otherwise: the first frame makes it visible.
  EXPECT_EQ(log, (std::vector<std::string>{"Path LateUpdate", "Path visible"}));
  EXPECT_TRUE(r->isVisible());

  log.clear();
  // Ends the LateUpdate entries, yet visibility messages still arrive, so a node can switch itself
  // off and be woken by them.
  r->gameObject()->GetComponent<Node>()->SetEnabled(false);  // a node that switched itself off
  r->SetSeenByCameras(false);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Path invisible"}));
  r->ClearSeenByCameras();
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Path invisible", "Path visible"}));

  log.clear();
  Frames(3);  // no change, no message
  EXPECT_TRUE(log.empty());
  // Switching off the renderer counts as becoming invisible, unlike switching off the whole
  // object.
  r->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Path invisible"}));
}

TEST_F(RendererTest, AnInactiveObjectIsToldNothingAndIsVisibleAgainWhenActivated) {
  Renderer* r = MakeNode("Path");
  Frames(1);
  log.clear();
  r->gameObject()->SetActive(false);
  Frames(1);
  // isVisible turns false without a message, so a behaviour can't rely on visible and invisible
  // coming in pairs.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(r->isVisible());
  r->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(log.back(), "Path visible");
}

TEST_F(RendererTest, WithFrustumTestsOnlyWhatAnEnabledCameraSeesIsVisible) {
  world->System<VisibilitySystem>().testCameraFrustums = true;
  Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
  Renderer* ahead = MakeNode("Ahead");
  Renderer* behind = MakeNode("Behind");
  // Behind the camera, which stands at z = -10 and looks down +z.
  behind->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -30.0f));
  Frames(1);
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(behind->isVisible());

  cam->SetEnabled(false);
  Frames(1);
  // With no enabled camera left, nothing passes the frustum test.
  EXPECT_FALSE(ahead->isVisible());
  behind->SetSeenByCameras(true);  // a test's answer wins over the frustum
  Frames(1);
  EXPECT_TRUE(behind->isVisible());
}

TEST_F(RendererTest, WorldBoundsHoldTheTurnedAndScaledLocalBox) {
  Renderer* r = MakeNode("Box");
  r->localBounds = Bounds{glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(2.0f, 1.0f, 1.0f)};
  r->transform()->SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
  r->transform()->SetLocalScale(glm::vec3(2.0f));
  r->transform()->SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  // The centre (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and moves to (10, 0, -2). The
  // size (2, 1, 1) doubles to (4, 2, 2), and the turn swaps x and z.
  const Bounds b = r->bounds();
  // Local +x turns to world -z under a 90 degree yaw.
  EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.center.z, -2.0f, 1e-4f);
  EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size.z, 4.0f, 1e-4f);
}

}  // namespace
