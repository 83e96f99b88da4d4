/*
 * Checks where cameras stand and look after a known number of frames, in a small scene with a
 * hero, a goal and one camera object named Eye. The tests load that scene with the camera type and
 * fields under test, step the game, and compare position or direction with values worked out by
 * hand. The cases cover easing, pitch limits, smoothing, aiming, shaking and spinning. Most
 * numbers rest on the hero's yaw of 90 degrees, which turns its forward to +X and its right to -Z.
 */
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "presentation/cameras/simple_target_cam_base.h"
#include "support/run_test.h"

namespace {

class FollowCamerasTest : public RunTest {
 protected:
  // The camera starts at the origin, and the hero looks along +X.
  SceneObject& Load(std::string_view type, std::string_view fields) {
    // Several tests load more than once, and each case must start from a fresh scene with the
    // camera back at the origin.
    Restart();
    // Format turns doubled braces into single ones; only the two plain pairs are filled, with the
    // component's type and its fields.
    LoadScene(Format(R"([{{"name": "Hero", "position": [0, 0, 10], "rotation": [0, 90, 0]}},
      {{"name": "Goal", "position": [10, 0, 10]}},
      {{"name": "Eye", "components": {{"Camera": {{}}, "{}": {{ {} }} }} }}])",
                     type, fields));
    return *Scene::FindObject("Eye");
  }
};

// The offset (2, 4, -8) in the hero's frame is (-8, 4, -2) in the world, so the wanted place is
// (-8, 4, 8). Sideways the ease time is 0 and z is 8 at once. After 60 frames, a second, 0.5 of
// the way up and 0.25 of the way back are still left: y is 2 and x is -6.
TEST_F(FollowCamerasTest, TheSimpleCameraEasesAlongEachAxisOfItsFrame) {
  const SceneObject& eye = Load("SimpleCamera", R"("targetPosition": "/Hero", "targetLookAt": "/Goal",
    "offsetPosition": [2, 4, -8], "positionEaseTime": [0, 0.5, 0.25], "rotationEaseTime": 0)");
  Step(60);
  EXPECT_THAT(eye.Position(), IsNear(Vector3(-6, 2, 8), 0.01f));
  EXPECT_THAT(eye.Forward(), IsNear(Math::Normalized(Vector3(10, 0, 10) - eye.Position())));

  Scene::FindObject("Goal")->DestroyNow();
  Step();
  // With the goal gone the camera turns to the world's forward, not to the hero's, which would be
  // +X.
  EXPECT_THAT(eye.Forward(), IsNear(Math::FORWARD));
}

TEST_F(FollowCamerasTest, ThePitchIsLimitedBothWays) {
  // A positive pitch looks down. So 45 is cut to the 30 allowed downwards, -45 to the 20 allowed
  // upwards, and -10 passes unchanged; the yaw of 70 stays in each case.
  for (const auto& [wanted, limited] : {std::pair(-10.0f, -10.0f), {45, 30}, {-45, -20}}) {
    const Vector3 forward = Math::Euler(wanted, 70, 0) * Math::FORWARD;
    const SceneObject& eye = Load("SimpleCamera", Format(R"("targetPosition": "/Hero", "rotationEaseTime": 0,
      "maxLookUpAngle": 20, "maxLookDownAngle": 30, "defaultForward": [{}, {}, {}])",
                                                         forward.x, forward.y, forward.z));
    Step();
    EXPECT_THAT(eye.Forward(), IsNear(Math::Euler(limited, 70, 0) * Math::FORWARD));
  }
}

TEST_F(FollowCamerasTest, TargetCamerasSmoothTheirWayToTheWantedPosition) {
  const struct {
    const char* type;
    const char* fields;
    Vector3 afterOneFrame;
  } CASES[] = {
      {"SimpleOffsetCam", R"("offset": [0, 2, -4], "cameraPosSmooth": 0)", {-4, 2, 10}},
      {"SimpleOffsetCam", R"("cameraPosSmooth": 0.5, "updateType": "Late")", {0, 0, 5}},
      {"SimpleOffsetCam", R"("cameraPosSmooth": 0.5, "smoothFps": 30)", {0, 0, 2.5f}},
      {"SimpleOffsetCam", R"("cameraPosSmooth": 0.5, "updateType": "Fixed")", {0, 0, 0}},
      {"SimpleOffsetCam", R"("cameraPosSmooth": 0, "isTargetTrackingEnabled": false)", {0, 0, 0}},
      {"SimpleDistanceCam", R"("heightOffset": 3, "distanceXZ": 4, "cameraPosSmooth": 0)", {0, 3, 6}},
  };
  for (const auto& [type, fields, afterOneFrame] : CASES) {
    const SceneObject& eye = Load(type, Format(R"("targetObject": "/Hero", {})", fields));
    Step();
    EXPECT_THAT(eye.Position(), IsNear(afterOneFrame)) << fields;
    // Without its target the camera must stay where it is, not drift on or fall back to the
    // origin.
    Scene::FindObject("Hero")->DestroyNow();
    Step(2);
    EXPECT_THAT(eye.Position(), IsNear(afterOneFrame)) << fields;
  }
}

TEST_F(FollowCamerasTest, TheViewJumpsToANewTargetAndGlidesToANewOffset) {
  const SceneObject& eye = Load("SimpleTargetCamBase", R"("targetPosSmooth": 0.5)");
  // The second pass keeps the same target, so only the offset changes: of the 4 units, one frame
  // at 0.5 covers 2, which is height / 2.
  for (const float height : {0, 4}) {
    Get<SimpleTargetCamBase>("Eye").SetTargetObject(Scene::FindObject("Hero"), {0, height, 0});
    Step();
    EXPECT_THAT(eye.Forward(), IsNear(Math::Normalized(Vector3(0, height / 2, 10))));
  }
}

TEST_F(FollowCamerasTest, TheTargetShowsAtTheChosenHeight) {
  Load("SimpleTargetCamBase", R"("targetObject": "/Goal", "targetScreenPosY": 0.5)");
  Get<SimpleTargetCamBase>("Eye").SetLookingAtTarget();
  // The chosen height runs from the centre of the view, so 0.5 lies halfway to the upper edge:
  // 0.75 in viewport terms.
  EXPECT_THAT(Vector2(Get<Camera>("Eye").WorldToViewportPoint({10, 0, 10})), IsNear(Vector2(0.5f, 0.75f)));
}

TEST_F(FollowCamerasTest, AShorterShakeDoesNotCutALongerOne) {
  const SceneObject& eye =
      Load("SimpleTargetCamBase", R"("targetObject": "/Hero", "cameraShakeStrength": [0.1, 0, 0])");
  Get<SimpleTargetCamBase>("Eye").ShakeCamera(0.49f);
  Get<SimpleTargetCamBase>("Eye").ShakeCamera(0.1f);
  int jolts = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const Vector3 before = eye.Position();
    Step();
    EXPECT_THAT(eye.Position(), IsNear(before, 0.1f));
    jolts += eye.Position() != before;
  }
  // At 60 frames a second 0.49 s reaches into the 30th frame. Had the later shake of 0.1 s taken
  // over, only about 6 frames would move.
  EXPECT_EQ(jolts, 30);
}

TEST_F(FollowCamerasTest, OnlyTheZSpinnerTurnsInAPause) {
  for (const bool isZ : {false, true}) {
    const SceneObject& eye = Load(isZ ? "SimpleRotateZ" : "SimpleRotate", "");
    Step();
    const Quaternion start = eye.Rotation();
    Step(60);
    Time::SetScale(0);
    Step(60);
    EXPECT_THAT(eye.Right(), IsNear(start * (isZ ? Math::Euler(0, 0, 120) : Math::Euler(0, 60, 0)) * Math::RIGHT));
  }
}

}  // namespace
