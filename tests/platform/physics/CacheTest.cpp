// The physics step keeps each collider's body and world shape between steps and looks colliders
// without a body up in a grid; these cases change what those depend on and check that the step
// and the rays see the change at once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/physics/Overlap.h"

namespace {

using Journal = std::vector<std::string>;

TEST_F(PhysicsTest, ZoneUnderAMovingParentFollowsIt) {
  GameObject* holder = GameObject::Create("holder");
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false, holder->transform());
  Box("car", {20, 0, 0}, {1, 1, 1}, false, true);
  Step();
  EXPECT_TRUE(Take().empty());

  holder->transform()->SetPosition({19, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Enter:zone", "zone:Enter:car", "car:Stay:zone", "zone:Stay:car"}));

  holder->transform()->SetLocalScale({0.1f, 1, 1});  // too thin to reach the car's middle
  holder->transform()->SetPosition({18, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Exit:zone", "zone:Exit:car"}));
}

TEST_F(PhysicsTest, ReparentedColliderTakesItsNewParentsPlaceAndBody) {
  GameObject* far = GameObject::Create("far");
  far->transform()->SetPosition({100, 0, 0});
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* wall = Box("wall", {1, 0, 0}, {1, 1, 1}, false, false);
  GameObject* truck = GameObject::Create("truck");
  truck->AddComponent<Rigidbody>()->SetKinematic(true);
  Step();
  EXPECT_TRUE(Take().empty());  // no body on either side

  // Under the truck's body the wall pairs with the zone it stands in.
  wall->transform()->SetParent(truck->transform());
  Step();
  EXPECT_EQ(Take(), (Journal{"wall:Enter:zone", "zone:Enter:wall", "wall:Stay:zone", "zone:Stay:wall"}));

  // Carried away with its place kept under the far parent: it leaves.
  zone->transform()->SetParent(far->transform(), false);
  Step();
  EXPECT_EQ(Take(), (Journal{"wall:Exit:zone", "zone:Exit:wall"}));

  // Both under the one body: never a pair.
  zone->transform()->SetParent(truck->transform(), false);
  zone->transform()->SetLocalPosition({1, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, BodyAddedOrDestroyedUnderAColliderCountsFromTheNextStep) {
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* crate = Box("crate", {1, 0, 0}, {1, 1, 1}, false, false);
  Step();
  EXPECT_TRUE(Take().empty());

  auto* body = crate->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"crate:Enter:zone", "zone:Enter:crate", "crate:Stay:zone", "zone:Stay:crate"}));

  // A body being destroyed is gone for the pair search at once, not only after the sweep.
  Object::Destroy(body);
  Step();
  EXPECT_EQ(Take(), (Journal{"crate:Exit:zone", "zone:Exit:crate"}));
  Step();
  EXPECT_TRUE(Take().empty());

  // A body on a parent belongs to the crate as well; taken away at once, the pair ends.
  GameObject* pallet = GameObject::Create("pallet");
  crate->transform()->SetParent(pallet->transform());
  auto* carried = pallet->AddComponent<Rigidbody>();
  carried->SetKinematic(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"crate:Enter:zone", "zone:Enter:crate", "crate:Stay:zone", "zone:Stay:crate"}));
  Object::DestroyImmediate(carried);
  Step();
  EXPECT_EQ(Take(), (Journal{"crate:Exit:zone", "zone:Exit:crate"}));
}

TEST_F(PhysicsTest, CentreAndSizeChangesMoveTheShape) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* ball = Ball("ball", {4, 0, 0}, 0.5f, true);
  ball->GetComponent<Rigidbody>()->SetKinematic(true);
  auto* box = zone->GetComponent<BoxCollider>();
  auto* sphere = ball->GetComponent<SphereCollider>();
  Step();
  EXPECT_TRUE(Take().empty());

  box->SetSize({8, 4, 4});
  Step();
  EXPECT_EQ(Take(), (Journal{"ball:Enter:zone", "zone:Enter:ball", "ball:Stay:zone", "zone:Stay:ball"}));
  box->SetCenter({-4, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"ball:Exit:zone", "zone:Exit:ball"}));
  sphere->SetRadius(4.5f);
  Step();
  EXPECT_EQ(Take(), (Journal{"ball:Enter:zone", "zone:Enter:ball", "ball:Stay:zone", "zone:Stay:ball"}));
  sphere->SetCenter({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"ball:Exit:zone", "zone:Exit:ball"}));
}

TEST_F(PhysicsTest, ColliderMovedWhileSwitchedOffEntersWhereItIsWhenOnAgain) {
  Box("here", {0, 0, 0}, {4, 4, 4}, true, false);
  Box("there", {50, 0, 0}, {4, 4, 4}, true, false);
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, false, true);
  car->GetComponent<Rigidbody>()->SetKinematic(true);
  auto* box = car->GetComponent<BoxCollider>();
  Step();
  Take();

  box->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Exit:here", "here:Exit:car"}));
  car->transform()->SetPosition({50, 0, 0});
  Step();
  box->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Enter:there", "there:Enter:car", "car:Stay:there", "there:Stay:car"}));
}

TEST_F(PhysicsTest, RaysSeeEveryChangeMadeSinceTheLastStep) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* wall = Box("wall", {0, 0, 0}, {2, 4, 4}, false, false, holder->transform());
  auto* box = wall->GetComponent<BoxCollider>();
  Step();
  const glm::vec3 from(-20, 0, 0), ahead(1, 0, 0);
  auto distance = [&](const Rigidbody* ignore = nullptr) {
    RaycastHit hit;
    return physics().Raycast(from, ahead, 100.0f, &hit, false, ignore) ? hit.distance : -1.0f;
  };
  EXPECT_FLOAT_EQ(distance(), 19.0f);

  holder->transform()->SetPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(distance(), 29.0f);
  box->SetSize({6, 4, 4});
  EXPECT_FLOAT_EQ(distance(), 27.0f);
  box->SetCenter({0, 10, 0});
  EXPECT_FLOAT_EQ(distance(), -1.0f);
  box->SetCenter({0, 0, 0});
  wall->transform()->SetParent(nullptr);
  wall->transform()->SetPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(distance(), 17.0f);

  // A body added is at once the wall's, so a ray that ignores it passes; destroyed, it is not.
  auto* body = wall->AddComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(distance(body), -1.0f);
  Object::Destroy(body);
  EXPECT_FLOAT_EQ(distance(body), 17.0f);
  box->SetEnabled(false);
  EXPECT_FLOAT_EQ(distance(), -1.0f);
  box->SetEnabled(true);
  EXPECT_FLOAT_EQ(distance(), 17.0f);
}

// A field of boxes, some of them moved every step, against the same questions answered by
// testing every collider as the transforms stand.
class GridTest : public PhysicsTest {
protected:
  void Field(int count) {
    Random::InitState(7);
    for (int i = 0; i < count; ++i) {
      const glm::vec3 at(Random::Range(-200.0f, 200.0f), Random::Range(-2.0f, 2.0f), Random::Range(-200.0f, 200.0f));
      const glm::vec3 size(Random::Range(0.5f, 12.0f), Random::Range(0.5f, 6.0f), Random::Range(0.5f, 12.0f));
      GameObject* g = Box("s" + std::to_string(i), at, size, true, false);
      g->transform()->SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
      statics.push_back(g->GetComponent<BoxCollider>());
    }
    // The ground, wider than any grid cell, and two boxes in the very same place.
    GameObject* ground = Box("ground", {0, -3, 0}, {1000, 1, 1000}, true, false);
    statics.push_back(ground->GetComponent<BoxCollider>());
    for (const char* name : {"twinA", "twinB"})
      statics.push_back(Box(name, {30, 0, 30}, {4, 4, 4}, true, false)->GetComponent<BoxCollider>());
  }

  // The nearest hit by testing every collider; the one registered first among equals.
  float Nearest(const glm::vec3& o, const glm::vec3& d, float max, const Collider** which) {
    float best = std::numeric_limits<float>::infinity();
    *which = nullptr;
    for (const Collider* c : statics) {
      float t;
      glm::vec3 n;
      if (RayShape(c->worldShape(), o, glm::normalize(d), max, t, n) && t < best) {
        best = t;
        *which = c;
      }
    }
    return best;
  }

  void CheckRays(int count) {
    for (int i = 0; i < count; ++i) {
      const glm::vec3 o(Random::Range(-300.0f, 300.0f), Random::Range(-1.0f, 1.0f), Random::Range(-300.0f, 300.0f));
      glm::vec3 d(Random::Range(-1.0f, 1.0f), Random::Range(-0.2f, 0.2f), Random::Range(-1.0f, 1.0f));
      if (i % 10 == 0) d = glm::vec3(0, -1, 0);  // straight down
      if (i % 10 == 1) d = glm::vec3(1, 0, 0);   // along the grid's rows
      const float max = i % 3 == 0 ? std::numeric_limits<float>::infinity() : Random::Range(1.0f, 150.0f);
      const Collider* expected;
      const float want = Nearest(o, d, max, &expected);
      RaycastHit hit;
      const bool got = physics().Raycast(o, d, max, &hit, true);
      ASSERT_EQ(got, expected != nullptr) << "ray " << i;
      if (!got) continue;
      EXPECT_EQ(hit.collider, expected) << "ray " << i;
      EXPECT_FLOAT_EQ(hit.distance, want) << "ray " << i;
    }
  }

  std::vector<Collider*> statics;
};

TEST_F(GridTest, RaysFindWhatTestingEveryColliderFinds) {
  Field(400);
  Step();
  CheckRays(600);
  const Collider* which;
  Nearest({30, 0, 0}, {0, 0, 1}, 100.0f, &which);
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({30, 0, 0}, {0, 0, 1}, 100.0f, &hit, true));
  EXPECT_EQ(hit.collider->gameObject()->name, which->gameObject()->name);

  // A few moved, then most of them: the rays follow both.
  for (int i = 0; i < 5; ++i) statics[static_cast<std::size_t>(i)]->transform()->SetPosition({static_cast<float>(i) * 3, 0, 0});
  CheckRays(200);
  Step();
  for (std::size_t i = 0; i < 300; ++i) statics[i]->transform()->Translate({40, 0, 0}, Space::World);
  CheckRays(300);
}

TEST_F(GridTest, BodyCrossingTheFieldTouchesWhatItOverlaps) {
  Field(300);
  GameObject* ball = Ball("ball", {-250, 0, 0}, 3.0f, true);
  ball->GetComponent<Rigidbody>()->SetKinematic(true);
  auto* sphere = ball->GetComponent<SphereCollider>();
  int touches = 0;
  for (int step = 0; step < 250; ++step) {
    ball->transform()->SetPosition({-250.0f + 2.0f * static_cast<float>(step), 0, 40.0f * std::sin(0.05f * static_cast<float>(step))});
    if (step == 120)
      for (std::size_t i = 0; i < 10; ++i) statics[i]->transform()->SetPosition(ball->transform()->position());
    Step();
    for (const Collider* c : statics) {
      const bool overlaps = TestOverlap(sphere->worldShape(), c->worldShape(), 0.0f, nullptr);
      ASSERT_EQ(physics().IsTouching(*sphere, *c), overlaps) << c->gameObject()->name << " at step " << step;
      touches += overlaps;
    }
  }
  EXPECT_GT(touches, 250);  // the ground at every step, and more
}

}  // namespace
