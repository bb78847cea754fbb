/*
 * Checks how solid colliders and rigid bodies meet, first through simulated steps and then through
 * direct calls. The stepped tests set velocities or move transforms, run steps of 0.02 s, and read
 * back positions, velocities and what the probes recorded. A parameterised table puts pairs of
 * world shapes straight to TestOverlap, with no game objects involved. The last two tests call
 * Raycast and SimulateCollision without running a step, so their results come from those calls
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "PhysicsFixture.h"
#include "platform/physics/Overlap.h"

namespace {

// Drives its body along +x every physics step, as a vehicle holding the pedal down does.
class Motor : public Behaviour {
public:
  float speed = 10.0f;
  // Written again in every FixedUpdate, so speed lost to the wall is restored and the body keeps
  // pressing. Without that the car could come to rest, and the test would not show that a
  // sustained push is one contact.
  void FixedUpdate() override { GetComponent<Rigidbody>()->velocity = {speed, 0, 0}; }
};

// At speed 10 a step covers 0.2, so 60 steps would carry the car 12 units with nothing in the way.
// The 0.25 tolerance leaves room for one step's travel into the wall.
TEST_F(PhysicsTest, BodyDrivenIntoAWallStopsAtItAndReportsOneContactWhileItPushes) {
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, false, true);
  auto* motor = car->AddComponent<Motor>();
  GameObject* wall = Box("wall", {5, 0, 0}, {1, 4, 10}, false, false);
  Step(60);
  // Wall face at 4.5, car half width 0.5.
  EXPECT_NEAR(car->transform()->position().x, 4.0f, 0.25f);
  auto* carProbe = car->GetComponent<PhysicsProbe>();
  auto* wallProbe = wall->GetComponent<PhysicsProbe>();
  // One entry after 60 steps shows that the report is made on entering, not per step. ASSERT ends
  // the test here on a mismatch, because the lines below index element 0.
  ASSERT_EQ(carProbe->collisions.size(), 1u);
  ASSERT_EQ(wallProbe->collisions.size(), 1u);
  EXPECT_EQ(carProbe->collisions[0].gameObject, wall);
  EXPECT_EQ(carProbe->collisions[0].rigidbody, nullptr);
  EXPECT_EQ(wallProbe->collisions[0].rigidbody, car->GetComponent<Rigidbody>());
  // The car's four leading corners are inside the wall; each side sees normals pushing it out.
  ASSERT_EQ(carProbe->contacts[0].size(), 4u);
  for (const ContactPoint& p : carProbe->contacts[0]) {
    EXPECT_NEAR(p.normal.x, -1.0f, 1e-4f);
    EXPECT_LT(p.separation, 0.0f);
    EXPECT_EQ(p.otherCollider, wall->GetComponent<Collider>());
  }
  // The wall gets its contacts seen from its own side, so the normal's sign is flipped.
  for (const ContactPoint& p : wallProbe->contacts[0]) EXPECT_NEAR(p.normal.x, 1.0f, 1e-4f);

  // Backing off and driving in again is a new contact.
  motor->speed = -10.0f;
  // 20 steps at -10 take the car about 4 units back, clear of the wall; 40 steps at 10 then allow
  // 8 units, enough to reach it again.
  Step(20);
  motor->speed = 10.0f;
  Step(40);
  EXPECT_EQ(carProbe->collisions.size(), 2u);
  // Two hits, each told to both sides, make four lines; the probe notes nothing for a collision
  // that lasts or ends.
  EXPECT_EQ(Take().size(), 4u);
}

TEST_F(PhysicsTest, ColliderGroupOfOneBodyIsPushedOutOnceNotOncePerCollider) {
  GameObject* car = GameObject::Create("car");
  auto* body = car->AddComponent<Rigidbody>();
  for (int i = 0; i < 4; ++i)
    Box("part" + std::to_string(i), {0, 0, float(i) - 1.5f}, {1, 1, 1}, false, false, car->transform());
  Box("wall", {5, 0, 0}, {1, 4, 10}, false, false);
  // Each part's front face is at 4.2 + 0.5 = 4.7, against the wall's at 4.5. One push of 0.2 ends
  // at 4.0; adding up a push for each of the four parts would move the body 0.8, to 3.4.
  car->transform()->SetLocalPosition({4.2f, 0, 0});  // 0.2 deep in the wall
  body->velocity = {0, 0, 0};
  Step();
  EXPECT_NEAR(car->transform()->position().x, 4.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyIsHeldAndStartsAgainFromRest) {
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, false, true);
  auto* body = car->GetComponent<Rigidbody>();
  body->velocity = {5, 0, 0};
  body->angularVelocity = {0, 1, 0};
  body->SetKinematic(true);
  EXPECT_EQ(body->velocity, glm::vec3(0.0f));
  EXPECT_EQ(body->angularVelocity, glm::vec3(0.0f));
  body->velocity = {5, 0, 0};  // ignored while kinematic
  Step(10);
  EXPECT_EQ(car->transform()->position(), glm::vec3(0.0f));
  body->SetKinematic(false);
  // The value assigned while kinematic was stored without moving the body, so it reads back here.
  EXPECT_EQ(body->velocity, glm::vec3(5, 0, 0));  // only becoming kinematic zeroes it
  // A kinematic body moved by its transform still makes trigger enters.
  Box("zone", {20, 0, 0}, {4, 4, 4}, true, false);
  body->SetKinematic(true);
  car->transform()->SetLocalPosition({20, 0, 0});
  Step();
  EXPECT_EQ(Take().front(), "car:Enter:zone");
}

TEST_F(PhysicsTest, FrozenPositionKeepsTheBodyInPlaceButLetsItTurn) {
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, false, true);
  auto* body = car->GetComponent<Rigidbody>();
  body->constraints = RigidbodyConstraints::FreezePosition;
  EXPECT_EQ(body->constraints, 14);
  body->velocity = {5, 1, 5};
  body->angularVelocity = {0, 1, 0};
  Step(10);
  EXPECT_EQ(car->transform()->position(), glm::vec3(0.0f));
  // Freezing clears the velocity itself, not just the movement, so nothing is left over to act
  // once the constraint is lifted.
  EXPECT_EQ(body->velocity, glm::vec3(0.0f));
  // Ten steps of 0.02 s at 1 rad/s make 0.2 rad, about 11.46 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(car->transform()->rotation())), glm::degrees(0.2f), 0.01f);

  body->constraints = RigidbodyConstraints::None;
  body->velocity = {5, 0, 0};
  Step(10);
  EXPECT_NEAR(car->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MassMustBeAFiniteValueAboveZero) {
  auto* body = GameObject::Create("trailer")->AddComponent<Rigidbody>();
  body->SetMass(1500.0f);
  EXPECT_EQ(body->mass(), 1500.0f);
  // NAN needs its own case: ordered comparisons with it are false, so a check written as mass <= 0
  // would let it through.
  for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
    try {
      body->SetMass(bad);
      ADD_FAILURE() << "mass " << bad << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("rigid body trailer: mass"), std::string::npos) << e.what();
    }
  }
  // A refused value leaves the earlier mass in place.
  EXPECT_EQ(body->mass(), 1500.0f);
}

// Shapes in world space: oriented boxes, scale and spheres.
struct ShapeCase {
  const char* name;
  WorldShape a, b;
  bool overlap;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// A point is scaled first, along the shape's own axes, then turned about y, then moved. Scaling
// last would skew a turned box and stretch its position too.
glm::mat4 Pose(glm::vec3 p, float yawDeg = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  m = glm::rotate(m, glm::radians(yawDeg), glm::vec3(0, 1, 0));
  return glm::scale(m, scale);
}
WorldShape UnitBox(glm::mat4 m) { return WorldShape::Box(m, glm::vec3(0.0f), glm::vec3(1.0f)); }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, OverlapFollowsTheTurnedAndScaledShapes) {
  const ShapeCase& c = GetParam();
  Manifold m;
  EXPECT_EQ(TestOverlap(c.a, c.b, 0.0f, &m), c.overlap);
  // The answer must not depend on the order of the shapes, nor on whether a manifold is asked for.
  EXPECT_EQ(TestOverlap(c.b, c.a, 0.0f, nullptr), c.overlap);
  if (c.overlap) {
    EXPECT_GE(m.depth, 0.0f);
    EXPECT_GE(m.pointCount, 1);
    EXPECT_GE(glm::dot(m.normal, c.b.center - c.a.center), 0.0f);  // from a toward b
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeTest,
    ::testing::Values(
        ShapeCase{"boxesApart", UnitBox(Pose({0, 0, 0})), UnitBox(Pose({1.1f, 0, 0})), false},
        ShapeCase{"boxesOverlap", UnitBox(Pose({0, 0, 0})), UnitBox(Pose({0.9f, 0, 0.3f})), true},
        // Bounding boxes overlap, the turned box's corner does not reach the other box.
        ShapeCase{"turnedBoxMissesCorner", UnitBox(Pose({0, 0, 0})), UnitBox(Pose({1.15f, 0, 1.15f}, 45)), false},
        ShapeCase{"turnedBoxTouchesFace", UnitBox(Pose({0, 0, 0})), UnitBox(Pose({1.15f, 0, 0}, 45)), true},
        ShapeCase{"scaleStretchesBox", UnitBox(Pose({0, 0, 0}, 0, {4, 1, 1})), UnitBox(Pose({2.4f, 0, 0})), true},
        ShapeCase{"sphereOnFace", UnitBox(Pose({0, 0, 0})), WorldShape::Sphere(Pose({0.9f, 0, 0}), {}, 0.5f), true},
        ShapeCase{"sphereInside", UnitBox(Pose({0, 0, 0}, 0, {4, 4, 4})), WorldShape::Sphere(Pose({0.2f, 0, 0}), {}, 0.1f), true},
        ShapeCase{"sphereOffCorner", UnitBox(Pose({0, 0, 0})), WorldShape::Sphere(Pose({0.85f, 0, 0.85f}), {}, 0.45f), false},
        ShapeCase{"sphereScaledByLargestAxis", WorldShape::Sphere(Pose({0, 0, 0}, 0, {1, 3, 1}), {}, 0.5f),
                  WorldShape::Sphere(Pose({1.9f, 0, 0}), {}, 0.5f), true},
        ShapeCase{"spheresApart", WorldShape::Sphere(Pose({0, 0, 0}), {}, 0.5f),
                  WorldShape::Sphere(Pose({1.01f, 0, 0}), {}, 0.5f), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidAndOptionallyTriggers) {
  Box("zone", {3, 0, 0}, {1, 1, 1}, true, false);
  Box("near", {5, 0, 0}, {1, 1, 1}, false, false);
  Box("far", {8, 0, 0}, {1, 1, 1}, false, false);
  GameObject* self = Box("self", {0, 0, 0}, {1, 1, 1}, false, true);
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come back in world units, 4.5
  // to the near face. The ray starts inside self, so its body is passed as the one to ignore.
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {2, 0, 0}, 100, &hit, false, self->GetComponent<Rigidbody>()));
  EXPECT_EQ(hit.collider->gameObject()->name, "near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 100, &hit, true, self->GetComponent<Rigidbody>()));
  EXPECT_EQ(hit.collider->gameObject()->name, "zone");
  // Starting inside its own box, an unfiltered ray meets that box at once.
  ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 100, &hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "self");
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit, true, self->GetComponent<Rigidbody>()));
  // The near box begins at 4.5, past the limit of 4, and the zone at 2.5 does not count with
  // triggers off. The hit pointer may be null when only the yes or no matters.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 4.0f, nullptr, false, self->GetComponent<Rigidbody>()));
}

TEST_F(PhysicsTest, SimulatedCollisionCarriesEveryContactToBothSides) {
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1}, false, true);
  // Far from the car, so no real overlap can add contacts of its own.
  GameObject* post = Box("post", {50, 0, 0}, {1, 1, 1}, false, false);
  auto* a = car->GetComponent<Collider>();
  auto* b = post->GetComponent<Collider>();
  // The points are written from the first collider's side; the post must receive them with the
  // normal negated and the two colliders swapped.
  const ContactPoint pts[3] = {{{1, 0, 0}, {-1, 0, 0}, 0, a, b}, {{1, 1, 0}, {-1, 0, 0}, 0, a, b},
                               {{1, 2, 0}, {-1, 0, 0}, 0, a, b}};
  physics().SimulateCollision(*a, *b, pts);
  ASSERT_EQ(post->GetComponent<PhysicsProbe>()->contacts.at(0).size(), 3u);
  EXPECT_EQ(post->GetComponent<PhysicsProbe>()->contacts[0][2].normal, glm::vec3(1, 0, 0));
  EXPECT_EQ(post->GetComponent<PhysicsProbe>()->contacts[0][2].thisCollider, b);
  EXPECT_EQ(car->GetComponent<PhysicsProbe>()->collisions.at(0).contactCount(), 3);
}

}  // namespace
