/*
 * Runs six small scripts in a test world frame by frame and checks the transforms, projection
 * terms or references they leave behind. The orbit tests plant their script in a manager scene
 * through `shape.tweak`, which must be set before `Open` builds that scene; the rest create bare
 * objects inside `Build`. A check then follows `Frames` or `Seconds`, because the scripts do their
 * work in start and update steps, or follows a direct call.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/ManagerFixture.h"
#include "game/camera/AnimatorIkCall.h"
#include "game/camera/CamRotation.h"
#include "game/camera/CameraObliqueFrustum.h"
#include "game/camera/LookAtObject.h"
#include "game/camera/LookCamera.h"
#include "game/camera/Rotate.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Rigidbody.h"

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

// ---- the orbit round the player vehicle

class Orbit : public ManagerFixture {
protected:
  // The lambda is only stored here. `orbit` stays null until `Open` has run it, so a test must
  // open the scene before touching the script.
  void SetUp() override {
    ManagerFixture::SetUp();
    shape.tweak = [this](PlayManager& p) {
      p.playerTruck.front()->transform()->SetLocalPosition({5, 0, 5});
      GameObject* go = GameObject::Create("Showroom");
      // Against the vehicle at (5, 0, 5) this gives an offset of (10, 2, 0): a radius of 10 on one
      // axis, which makes the quarter turn easy to read.
      go->transform()->SetLocalPosition({15, 2, 5});
      orbit = go->AddComponent<CamRotation>();
    };
  }
  CamRotation* orbit = nullptr;
};

TEST_F(Orbit, TurnsMinusTenDegreesASecondRoundTheVehicle) {
  Open("Home");
  // 539 + 1 = 540 frames are 9 s at 60 a second, and 9 times -10 degrees is -90.
  Frames(539);  // with the opening frame, 9 s: a quarter turn

  // -90 degrees about up: the offset +x swings round to +z, the height stays, and the object
  // turns with it.
  EXPECT_TRUE(Near(orbit->transform()->position(), {5, 2, 15}, 1e-2f));
  // Euler angles read back between 0 and 360, so -90 appears as 270.
  EXPECT_TRUE(Near(orbit->transform()->eulerAngles(), {0, 270, 0}, 1e-2f));
}

TEST_F(Orbit, StandsStillWithoutAPlayerVehicle) {
  Open("Home");
  pm().playerIns = nullptr;
  // Read after `Open`, because the opening frame has already turned the object a little from its
  // starting place.
  const glm::vec3 at = orbit->transform()->position();
  Seconds(2.0f);
  EXPECT_EQ(orbit->transform()->position(), at);

  // Nor once the scene's manager is gone.
  Object::DestroyImmediate(pm().gameObject());
  Seconds(1.0f);
  EXPECT_EQ(orbit->transform()->position(), at);
  // The position alone cannot tell a quiet skip from an update that breaks off with a logged
  // error.
  EXPECT_TRUE(ErrorLines().empty());
}

// ---- scripts on the camera and on plain objects

class Scripts : public TestWorld {
protected:
  Camera* MainCamera() {
    GameObject* go = GameObject::Create("MainCamera");
    go->tag = "MainCamera";
    return go->AddComponent<Camera>();
  }
};

TEST_F(Scripts, ObliqueProjectionIsSetOnceAtStartUnlessCalledEveryFrame) {
  struct Row {
    bool lateUpCall;
    bool restoredEachFrame;
  };
  for (const Row row : {Row{false, false}, Row{true, true}}) {
    Camera* camera = nullptr;
    Build([&] {
      camera = MainCamera();
      auto* oblique = GameObject::Create("Rig")->AddComponent<CameraObliqueFrustum>();
      oblique->LateUpCall = row.lateUpCall;
      // Both values start at 5, so changing just this one shows that the two matrix cells are not
      // swapped.
      oblique->vertOblValue = -2.0f;
    });
    Frames(1);
    const glm::mat4 p = camera->projectionMatrix();
    // glm indexes the column first: these are the x and y rows of the third column, the terms that
    // shift the view sideways and upwards in proportion to depth.
    EXPECT_EQ(p[2][0], 5.0f);
    EXPECT_EQ(p[2][1], -2.0f);

    // Absolute values: the rest of the matrix is the camera's own.
    glm::mat4 own = glm::perspective(glm::radians(camera->fieldOfView), camera->aspect(), camera->nearClipPlane,
                                     camera->farClipPlane);
    own[2][0] = 5.0f;
    own[2][1] = -2.0f;
    EXPECT_EQ(p, own);

    // The identity matrix holds 0 in this cell, so a 5 after the next frame proves that the script
    // wrote again, and a 0 that it did not.
    camera->SetProjectionMatrix(glm::mat4(1.0f));
    Frames(1);
    EXPECT_EQ(camera->projectionMatrix()[2][0], row.restoredEachFrame ? 5.0f : 0.0f) << row.lateUpCall;
    // The next row tags a camera of its own as the main one, so this one has to go first.
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(Scripts, ObliquenessLogsOnlyWhenDebuggingAndNeedsAMainCamera) {
  CameraObliqueFrustum* oblique = nullptr;
  Build([&] {
    oblique = GameObject::Create("Rig")->AddComponent<CameraObliqueFrustum>();
    oblique->DebugCheck = true;
  });
  Frames(1);  // no main camera: the log line, nothing to shear
  EXPECT_TRUE(Logged("horizObl = 5 vertObl = 5"));
  // Exactly one entry: the missing camera adds no warning or error of its own.
  EXPECT_EQ(Log::Entries().size(), 1u);

  Camera* camera = MainCamera();
  oblique->DebugCheck = false;
  Log::Clear();
  // The camera was created after the script's first frame and no frame has run since, so this call
  // has to look it up itself. The arguments reach the matrix directly, without passing through the
  // script's fields.
  oblique->SetObliqueness(0.25f, 1.5f);
  EXPECT_TRUE(Log::Entries().empty());
  EXPECT_EQ(camera->projectionMatrix()[2][0], 0.25f);
  EXPECT_EQ(camera->projectionMatrix()[2][1], 1.5f);
}

TEST_F(Scripts, LookAtObjectFacesItsTargetOrElseTheMainCamera) {
  LookAtObject* toCamera = nullptr;
  LookAtObject* toTarget = nullptr;
  Build([&] {
    MainCamera()->transform()->SetLocalPosition({0, 0, 10});
    toCamera = GameObject::Create("Sign")->AddComponent<LookAtObject>();
    toTarget = GameObject::Create("Board")->AddComponent<LookAtObject>();
    // The target lies along +x and the camera along +z, so a script that ignored `Target` would
    // face the wrong way here.
    toTarget->Target = GameObject::Create("Spot")->transform();
    toTarget->Target->SetLocalPosition({10, 0, 0});
  });
  Frames(1);
  EXPECT_TRUE(Near(toCamera->transform()->forward(), {0, 0, 1}));
  EXPECT_TRUE(Near(toTarget->transform()->forward(), {1, 0, 0}));

  // Moved after the first frame, so the board must be aimed again and not only once at the start.
  toTarget->Target->SetLocalPosition({0, 0, -10});
  Frames(1);
  EXPECT_TRUE(Near(toTarget->transform()->forward(), {0, 0, -1}));
}

TEST_F(Scripts, FreeLookTurnsWhileTheRightButtonIsHeldAndStopsShortOfStraightUp) {
  LookCamera* look = nullptr;
  Rigidbody* body = nullptr;
  Build([&] {
    GameObject* go = GameObject::Create("DebugCamera");
    body = go->AddComponent<Rigidbody>();
    // Set beforehand so that the check below shows the script adding the rotation freeze to the
    // existing flags instead of replacing them.
    body->constraints = RigidbodyConstraints::FreezePositionY;
    look = go->AddComponent<LookCamera>();
  });
  Frames(1);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);

  // Mouse moves without the button: nothing.
  Input::MoveMouse({10, 0});
  Frames(1);
  EXPECT_EQ(look->transform()->localRotation(), glm::quat(1, 0, 0, 0));

  // Right button: 2 units right, 3 up = 10 degrees of yaw, 15 of pitch (looking up).
  Input::SetMouseButton(1, true);
  // `MoveMouse` takes an absolute position. From (10, 0) to (12, 3) is a step of (2, 3), and at 5
  // degrees a unit that gives 10 and 15.
  Input::MoveMouse({12, 3});
  Frames(1);
  EXPECT_FLOAT_EQ(look->rotY, 15.0f);
  // Looking up is a negative turn about x, so a `rotY` of 15 reads back as 360 - 15 = 345.
  EXPECT_TRUE(Near(look->transform()->localEulerAngles(), {345, 10, 0}, 1e-2f));

  // A long pull up or down stops at 89.5 degrees.
  struct Row {
    float mouseY;
    float rotY;
  };
  // The rows build on each other: 15 + 5000 is held at 89.5, the long pull down ends at -89.5, and
  // the last row starts on that limit and must not pass it.
  for (const Row row : {Row{1000, 89.5f}, Row{-3000, -89.5f}, Row{-10, -89.5f}}) {
    Input::MoveMouse(Input::mousePosition() + glm::vec2(0, row.mouseY));
    Frames(1);
    EXPECT_FLOAT_EQ(look->rotY, row.rotY) << row.mouseY;
  }
  Input::SetMouseButton(1, false);

  // U: the overview height.
  Input::SetKey(KeyCode::U, true);
  Frames(1);
  EXPECT_EQ(look->transform()->localPosition(), glm::vec3(0, 3500, 0));
}

TEST_F(Scripts, RotateSpinsAboutItsOwnAxes) {
  Rotate* spin = nullptr;
  Build([&] {
    GameObject* go = GameObject::Create("Turntable");
    go->transform()->SetLocalEulerAngles({0, 0, 90});  // its own y now points along world -x
    spin = go->AddComponent<Rotate>();
    // 45 times 2 is 90 degrees a second, so 60 frames make a quarter turn.
    spin->speed = 2;
    spin->yRotation = 45;
  });
  Frames(60);  // 90 degrees about its own y, which stays where it is
  EXPECT_TRUE(Near(spin->transform()->up(), {-1, 0, 0}));
  // A turn about the world's y would have sent forward to +x and up to +z, so both checks tell the
  // two kinds of spin apart.
  EXPECT_TRUE(Near(spin->transform()->forward(), {0, 1, 0}));
}

TEST_F(Scripts, AnimatorIkCallTakesTheAnimatorOfItsObject) {
  AnimatorIkCall* withAnimator = nullptr;
  AnimatorIkCall* without = nullptr;
  Animator* animator = nullptr;
  Build([&] {
    GameObject* driver = GameObject::Create("Driver");
    animator = driver->AddComponent<Animator>();
    withAnimator = driver->AddComponent<AnimatorIkCall>();
    without = GameObject::Create("Statue")->AddComponent<AnimatorIkCall>();
  });
  Frames(1);
  // The test does not assign the field, so the script filled it during the frame. The statue finds
  // nothing although the driver's animator is in the same scene: the search stays on the script's
  // own object.
  EXPECT_EQ(withAnimator->animator.get(), animator);
  EXPECT_FALSE(without->animator);
}

}  // namespace
