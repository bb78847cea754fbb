/*
 * Checks a camera's projection matrix, the choice of main camera and the frustum test. Cameras are
 * made active and enabled, and each test then changes one property at a time and reads the result
 * without running a frame. Expected projections come from glm's own perspective function, with a
 * near plane at 0.3 and a far plane at 1000.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"
#include "support/TestWorld.h"

namespace {

class CameraTest : public TestWorld {
protected:
  Camera* MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    return go->AddComponent<Camera>();
  }
};

void ExpectMatrixNear(const glm::mat4& a, const glm::mat4& b) {
  // glm indexes by column first, so a[2][0] is row 0 of column 2.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << " row " << r;
}

TEST_F(CameraTest, TheProjectionFollowsFieldOfViewAndScreenUntilAMatrixIsSet) {
  Screen::width = 800;
  Screen::height = 600;
  Camera* cam = MakeCamera("Main Camera");
  cam->fieldOfView = 80.0f;
  ExpectMatrixNear(cam->projectionMatrix(), glm::perspective(glm::radians(80.0f), 800.0f / 600.0f, 0.3f, 1000.0f));

  // The oblique edit: row 0 and row 1 of column 2 set to absolute values, then written back.
  glm::mat4 m = cam->projectionMatrix();
  m[2][0] = 5.0f;
  m[2][1] = 5.0f;
  cam->SetProjectionMatrix(m);
  // Has no effect while a matrix is set, but isn't lost: the projection after the reset uses these
  // 60 degrees.
  cam->fieldOfView = 60.0f;
  EXPECT_FLOAT_EQ(cam->projectionMatrix()[2][0], 5.0f);
  EXPECT_FLOAT_EQ(cam->projectionMatrix()[2][1], 5.0f);
  ExpectMatrixNear(cam->projectionMatrix(), m);

  cam->ResetProjectionMatrix();
  // Takes the place of the 800 by 600 screen's ratio.
  cam->SetAspect(2.0f);
  ExpectMatrixNear(cam->projectionMatrix(), glm::perspective(glm::radians(60.0f), 2.0f, 0.3f, 1000.0f));
  EXPECT_THROW(cam->SetAspect(0.0f), std::invalid_argument);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  // One row per reason for being passed over. In the rows expecting 2, only the first camera is
  // spoiled, so the second must take over. A pending Destroy counts at once, with no frame run.
  struct Case {
    std::string what;
    std::function<void(Camera* first, Camera* second)> arrange;
    int expected;  // 0 none, 1 first, 2 second
  };
  const std::vector<Case> cases = {
      {"both eligible", [](Camera*, Camera*) {}, 1},
      {"first disabled", [](Camera* a, Camera*) { a->SetEnabled(false); }, 2},
      {"first inactive", [](Camera* a, Camera*) { a->gameObject()->SetActive(false); }, 2},
      {"first untagged", [](Camera* a, Camera*) { a->gameObject()->tag = "Untagged"; }, 2},
      {"first pending destruction", [](Camera* a, Camera*) { Object::Destroy(a->gameObject()); }, 2},
      {"neither tagged",
       [](Camera* a, Camera* b) {
         a->gameObject()->tag = "miniMapCamera";
         b->gameObject()->tag = "Untagged";
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Creation order decides which camera is the first.
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    c.arrange(first, second);
    Camera* expected = c.expected == 1 ? first : c.expected == 2 ? second : nullptr;
    EXPECT_EQ(Camera::main(), expected);
    // Immediate, as the rows share one world: a camera left over from one row could be picked as
    // main in the next.
    Object::DestroyImmediate(first->gameObject());
    Object::DestroyImmediate(second->gameObject());
  }
}

TEST_F(CameraTest, ACameraSeesWhatLiesInsideItsFrustum) {
  Camera* cam = MakeCamera("Main Camera");
  // With the planes at 0.3 and 1000, the camera covers z from -9.7 to 990.
  cam->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));  // looking down +z at the origin
  const glm::vec3 one(1.0f);
  EXPECT_TRUE(cam->Sees(Bounds{glm::vec3(0.0f), one}));
  EXPECT_FALSE(cam->Sees(Bounds{glm::vec3(0.0f, 0.0f, -20.0f), one}));   // behind
  EXPECT_FALSE(cam->Sees(Bounds{glm::vec3(0.0f, 0.0f, 2000.0f), one}));  // past the far plane
  EXPECT_FALSE(cam->Sees(Bounds{glm::vec3(100.0f, 0.0f, 0.0f), one}));   // off to the side
  // Same centre as the box just refused, but 200 wide: it spans x from 0 to 200 and so reaches the
  // middle of the view. Testing the centre alone would miss it.
  EXPECT_TRUE(cam->Sees(Bounds{glm::vec3(100.0f, 0.0f, 0.0f), glm::vec3(200.0f, 1.0f, 1.0f)}));

  cam->transform()->SetEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));  // turned round
  // The camera now looks down -z, which leaves the origin behind it.
  EXPECT_FALSE(cam->Sees(Bounds{glm::vec3(0.0f), one}));
}

}  // namespace
