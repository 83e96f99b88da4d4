/*
 * Checks a spring arm that holds one object, Head, a unit above its parent, Base. Each test starts
 * from the same small scene, moves the parent or the arm, steps the spring and reads its place
 * back, mostly in the parent's own space. The spring starts in manual update, so time passes for
 * it only through ManualUpdate until the last test switches that off.
 */
#include "physics/bodies/spring_attach.h"

#include "physics/physics_types.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace VeltoPhysics {
namespace {

constexpr float DT = 0.02f;

class Carrier : public Component {
 public:
  void OnSpringAttachEnable(Handle<SpringAttach> spring) { carried = spring; }
  void OnSpringAttachDisable() { carried = nullptr; }

  Handle<SpringAttach> carried;

  VELTO_REFLECT(Carrier, Component, OnSpringAttachEnable, OnSpringAttachDisable)
};

class SpringAttachTest : public RunTest {
 protected:
  // Both registrations must come before LoadScene, whose text names the component types. Length
  // equals restLength, so the arm starts at rest, and Base stands at x = 50 so that a Head left at
  // the origin would show.
  SpringAttachTest() {
    RegisterPhysicsTypes();
    Types::Register<Carrier>();
    LoadScene(R"([
      { "name": "Base", "position": [50, 0, 0], "components": { "Carrier": {} } },
      { "name": "Head", "components": { "SpringAttach": { "parent": "/Base", "length": 1, "restLength": 1,
          "maxLength": 3, "maxAngle1Deg": 90, "maxAngle2Deg": 45, "isManualUpdate": true } } } ])");
    base = Scene::FindObject("Base");
    spring = Get<SpringAttach>("Head");
  }

  Handle<SceneObject> base;
  Handle<SpringAttach> spring;
};

TEST_F(SpringAttachTest, EnablingTellsTheParentAndGivesNoJolt) {
  EXPECT_EQ(Get<Carrier>("Base").carried, spring);
  spring->ManualUpdate(DT);
  EXPECT_THAT(spring->Owner().Position(), IsNear(Vector3(50, 1, 0)));

  spring->SetEnabled(false);
  EXPECT_FALSE(Get<Carrier>("Base").carried);
  // Pitching the parent by 90 degrees turns its up axis to +z, so the head belongs at z = 7 + 1 =
  // 8. The step of zero seconds must not disturb that.
  base->SetPose({0, 0, 7}, Math::Euler(90, 0, 0));
  spring->SetEnabled(true);
  for (const float dt : {DT, 0.0f, DT}) spring->ManualUpdate(dt);
  EXPECT_THAT(spring->Owner().Position(), IsNear(Vector3(0, 0, 8)));
  EXPECT_THAT(spring->Owner().Up(), IsNear(Math::FORWARD));
}

TEST_F(SpringAttachTest, TheArmLagsBehindItsParentAndSettles) {
  const auto travel = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      base->SetPosition(base->Position() + Vector3(2, 2, 2) * DT);
      spring->ManualUpdate(DT);
    }
  };
  travel(5);
  // The parent moves 0.04 a step on each axis, 0.2 in five steps, and the arm trails by roughly
  // 0.07 of it.
  EXPECT_THAT(spring->LocalPosition(), IsNear(Math::UP - Vector3(0.07f), 0.03f));
  // At a steady speed the lag must die out although the parent is still moving.
  travel(150);
  EXPECT_THAT(spring->LocalPosition(), IsNear(Math::UP, 1e-3f));

  base->SetEulerAngles({5, 0, 0});
  travel(2);
  EXPECT_LT(spring->LocalPosition().z, -0.01f);
  // A quarter turn in one step is at the very edge of what the measure of tilt can take.
  for (int turn = 1; turn <= 40; ++turn) {
    base->SetRotation(Math::AngleAxis(90 * static_cast<float>(turn), {3, 0, 1}));
    travel(1);
  }
  travel(200);
  EXPECT_THAT(spring->LocalPosition(), IsNear(Math::UP, 1e-3f));
}

TEST_F(SpringAttachTest, PlacesAndSpeedsReadBackWithinTheLimits) {
  base->SetEulerAngles({0, 90, 0});
  spring->Position({48, 0, 0});
  // With the parent yawed by 90 degrees its local z points along world x, so 48 - 50 = -2 lands on
  // z.
  EXPECT_THAT(spring->LocalPosition(), IsNear(Vector3(0, 0, -2)));
  spring->LocalPosition({0, 2, 0});
  spring->Velocity({1, 2, 3});
  EXPECT_THAT(spring->Velocity(), IsNear(Vector3(1, 2, 3)));

  spring->LocalPosition({9, 0, 0});
  // Length is cut from 9 to 3, and the sideways tilt from 90 degrees to the 45 of maxAngle2Deg.
  EXPECT_THAT(spring->LocalPosition(), IsNear(3.0f * Math::Normalized(Vector3(1, 1, 0))));
  // At the tilt limit one direction of turning is cancelled and the opposite one is kept, so the
  // arm can still come back.
  for (const auto& [speed, kept] : {std::pair(1.0f, 0.0f), {-1.0f, -1.0f}}) {
    spring->LocalAngle2Vel(speed * Math::FORWARD);
    spring->EnforceLimits();
    EXPECT_THAT(spring->LocalAngle2Vel(), IsNear(kept * Math::FORWARD));
  }
}

TEST_F(SpringAttachTest, AnArmWithoutLengthKeepsItsObjectsRotation) {
  spring->Owner().SetEulerAngles({0, 90, 0});
  // An arm of zero length has no direction to derive a rotation or a turning rate from.
  spring->LocalPosition(Math::ZERO);
  spring->LocalVelocity(Math::ONE);
  spring->UpdateTransform();
  EXPECT_THAT(spring->Owner().Forward(), IsNear(Math::RIGHT));
  EXPECT_EQ(spring->LocalAngleVel(), Math::ZERO);
}

TEST_F(SpringAttachTest, ItIsSteppedByHandOrByItselfButNeverBoth) {
  spring->LocalPosition({0, 2, 0});
  // Ordinary stepping must not move a spring in manual update: y is still exactly 2 further down.
  Step(10);
  spring->IsManualUpdate(false);
  spring->ManualUpdate(DT);
  EXPECT_THAT(TakeErrors(), OneWith("[SpringAttach] Not set to manual update"));
  EXPECT_EQ(spring->LocalPosition().y, 2);
  StepFor(3);
  EXPECT_THAT(spring->LocalPosition(), IsNear(Math::UP));

  base->DestroyNow();
  Step(2);
  EXPECT_EQ(spring->Owner().Position(), Math::ZERO);
}

}  // namespace
}  // namespace VeltoPhysics
