/*
 * Checks scene switching and the transform hierarchy by their visible results. Scene tests
 * register three small builders, request loads by index and run frames, since a request takes
 * effect only as frames pass. Transform tests build short parent chains and compare world poses
 * within a tolerance, because rotations go through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TestWorld.h"

namespace {

struct Marker : Behaviour {
  // Static, so it outlives the markers it counts and must be zeroed in SetUp.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Marker::destroyed = 0;
    // Position in this table is the build index: 0 garage, 1 PlayOne, 2 Home. Each builder makes
    // one Marker, so the destroyed count tells how many scenes were torn down.
    SceneManager::SetBuildTable({
        {"garage", [] { GameObject::Create("GarageThing")->AddComponent<Marker>(); }},
        {"PlayOne", [] { GameObject::Create("DriveThing")->AddComponent<Marker>(); }},
        {"Home", [] { GameObject::Create("HomeThing")->AddComponent<Marker>(); }},
    });
  }
};

TEST_F(SceneTest, SynchronousLoadTakesEffectAtTheNextFrame) {
  SceneManager::LoadScene(0);
  EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "garage");
  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
  EXPECT_EQ(GameObject::Find("GarageThing"), nullptr);
  EXPECT_NE(GameObject::Find("HomeThing"), nullptr);
  EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneTest, AsynchronousLoadCompletesOverFramesAndANewerRequestWins) {
  SceneManager::LoadScene(0);
  Frames(1);
  SceneManager::asyncLoadFrames = 3;
  auto op = SceneManager::LoadSceneAsync(1);
  // Two of the three load frames: the old scene stays active until the third.
  Frames(2);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "garage");
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "PlayOne");
  SceneManager::LoadSceneAsync(0);
  // Replaces the pending asynchronous request, and needs one frame though asyncLoadFrames is still
  // 3.
  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
}

TEST_F(SceneTest, PersistentRootsSurviveLoads) {
  SceneManager::LoadScene(0);
  Frames(1);
  GameObject* keep = GameObject::Create("Keep");
  GameObject* child = GameObject::Create("KeepChild", keep->transform());
  Object::DontDestroyOnLoad(keep);
  Object::DontDestroyOnLoad(child);  // not a root: ignored, but it travels with its root
  SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(GameObject::Find("Keep"), keep);
  EXPECT_EQ(GameObject::Find("KeepChild"), child);
}

TEST_F(SceneTest, UnknownBuildIndexIsAnErrorAndChangesNothing) {
  SceneManager::LoadScene(0);
  Frames(1);
  // Valid indices are 0 to 2. The bad one is logged rather than thrown, and the garage stays
  // loaded.
  SceneManager::LoadScene(7);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "garage");
  EXPECT_FALSE(Log::Entries().empty());
}

class TransformTest : public TestWorld {};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 90, 0});
  child->transform()->SetLocalPosition({0, 0, 5});
  const glm::vec3 p = child->transform()->position();
  // A yaw of 90 degrees turns the child's local (0, 0, 5) into (5, 0, 0); adding the parent's x of
  // 10 gives 15.
  EXPECT_NEAR(p.x, 15, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  child->transform()->SetParent(nullptr);  // keeps its world pose
  EXPECT_NEAR(child->transform()->position().x, 15, 1e-4);
  EXPECT_NEAR(child->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 0}, {0, 180, 0}, {300, 20, 5}};
  for (const glm::vec3& e : cases) {
    const glm::vec3 back = Transform::ToEuler(Transform::FromEuler(e));
    const glm::quat a = Transform::FromEuler(e), b = Transform::FromEuler(back);
    // One rotation can have several sets of angles, so rotations are compared, not numbers. The
    // absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  // Pins the angle itself for a plain yaw, where the readback should match.
  EXPECT_NEAR(Transform::ToEuler(Transform::FromEuler({0, 45, 0})).y, 45, 1e-3);
}

TEST_F(TransformTest, FindByPathAndChildIndex) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject::Create("c", b->transform());
  // Paths are relative and leave out the starting object, while Path() begins at the root.
  EXPECT_EQ(a->transform()->Find("b/c")->gameObject()->name, "c");
  EXPECT_EQ(a->transform()->Find("b/x"), nullptr);
  EXPECT_EQ(a->transform()->GetChild(0), b->transform());
  // An index past the last child throws, whereas a path that isn't found gives null.
  EXPECT_THROW(a->transform()->GetChild(1), std::out_of_range);
  EXPECT_EQ(b->transform()->Find("c")->gameObject()->Path(), "a/b/c");
}

TEST_F(TransformTest, ForwardIsPlusZ) {
  GameObject* g = GameObject::Create("g");
  g->transform()->LookAt({0, 0, 10});
  EXPECT_NEAR(g->transform()->forward().z, 1, 1e-5);
  g->transform()->LookAt({10, 0, 0});
  EXPECT_NEAR(g->transform()->forward().x, 1, 1e-5);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 1e-3);
}

}  // namespace
