/*
 * Checks the impulse formulas, the box overlap test and the bodies in one, two and three
 * dimensions against values that can be worked out by hand. A body is given a mass, gets its
 * velocity directly or by impulses, and moves when Update runs; a collision response corrects the
 * positions and velocities of a pair in one call. A body left without a mass serves as immovable
 * ground.
 */
#include <limits>

#include "physics/bodies/physics_helper.h"
#include "physics/bodies/rigid_body_1d.h"
#include "physics/bodies/rigid_body_2d.h"
#include "physics/bodies/rigid_body_3d.h"
#include "support/run_test.h"

namespace VeltoPhysics {
namespace {

RigidBody2d Disc(Vector2 position, Vector2 velocity, float mass = 1) {
  RigidBody2d body;
  body.SetSphereMass(mass, 1);
  body.SetPosition(position);
  body.SetLinearVelocity(velocity);
  return body;
}

TEST(PhysicsHelperTest, ImpulsesGiveTheWantedRelativeSpeed) {
  // Masses 2 and 2 act as 2 * 2 / (2 + 2) = 1, and the relative speed is 3 - 1 = 2. Reaching 5
  // takes 3; bouncing back at half speed means -1 and takes -3. Friction would need -2 to stop the
  // slide, but a normal impulse of -1 at 0.5 caps it at 0.5.
  EXPECT_FLOAT_EQ(PhysicsHelper::ComputeRequiredImpulse(2, 2, 3, 1, 5), 3);
  EXPECT_FLOAT_EQ(PhysicsHelper::ComputeCollisionImpulse(2, 2, 3, 1, 0.5f), -3);
  EXPECT_FLOAT_EQ(PhysicsHelper::ComputeFrictionImpulse(2, 2, 3, 1, 10, 1), -2);
  EXPECT_FLOAT_EQ(PhysicsHelper::ComputeFrictionImpulse(2, 2, 3, 1, -1, 0.5f), -0.5f);
}

TEST(PhysicsHelperTest, BoxesPartByTheShortestWay) {
  // The half sizes add up to 2, so a centre distance of 1.5 overlaps by 0.5 and one of 3 gives -1,
  // a gap. The normal points from the second box to the first. On a tie, up goes before right and
  // right before forward. Mere touching, at 0, counts as overlap.
  const struct {
    Vector3 center, normal;
    float penetration;
  } cases[] = {{{0, -1.5f, 0}, -Math::UP, 0.5f},   {{-1.5f, 0, 0}, -Math::RIGHT, 0.5f},
               {{2, 0, 0}, Math::RIGHT, 0},        {{0, 0, -3}, -Math::FORWARD, -1},
               {{1, 1, 1}, Math::UP, 1},           {{1, 0, 1}, Math::RIGHT, 1},
               {{0, 0, 1.5f}, Math::FORWARD, 0.5f}};
  for (const auto& [center, normal, penetration] : cases) {
    const auto overlap = PhysicsHelper::DoBoundsCollisionTest({center, Math::ONE}, {Math::ZERO, Math::ONE});
    EXPECT_EQ(overlap.normal, normal);
    EXPECT_EQ(overlap.penetration, penetration);
    EXPECT_EQ(bool(overlap), penetration >= 0);
  }
}

TEST(RigidBodyTest, OnALineItIsDampedBeforeItMovesAndBouncesOffTheWorld) {
  RigidBody1d body;
  body._pMass(2);
  body._pLambda(1);
  // An impulse of 16 gives mass 2 a speed of 8. A lambda equal to the step halves it to 4 before
  // the move; moving first would end at 8.
  body.ApplyForce(32, 0.5f);
  body.Update(1);
  EXPECT_FLOAT_EQ(body._pPosition(), 4);

  RigidBody1d::DoCollisionResponse(body, RigidBody1d::_staticWorldBody, -1, 1, 0.5f);
  EXPECT_FLOAT_EQ(body._pPosition(), 3);
  EXPECT_FLOAT_EQ(body._pVelocity(), -2);

  // A mass of -1 makes the body immovable, so the response moves neither of the two.
  body._pMass(-1);
  RigidBody1d::DoCollisionResponse(body, RigidBody1d::_staticWorldBody, 1, 1, 0.5f);
  EXPECT_FLOAT_EQ(body._pPosition(), 3);
  EXPECT_EQ(RigidBody1d::_staticWorldBody._pPosition(), 0);
}

TEST(RigidBodyTest, AnImpulseOffCentreTurnsAllButAPointMass) {
  RigidBody2d body;
  body.SetBoxMass(6, 1, 1);
  // The inertia is 6 * (1 + 1) / 12 = 1, so the body moves at 1 and spins at 0.5 * 6 = 3, which
  // add up to 4 at distance 1.
  body.ApplyImpulseAtPosition({0, 6}, {0.5f, 0});
  EXPECT_THAT(body.GetVelocityAtPosition({1, 0}), IsNear(Vector2(0, 4)));

  body.SetPointMass(6);
  // A point mass gains no spin: the 3 from before is halved to 1.5 and turns it by 0.75.
  body.ApplyImpulseAtPosition({0, 6}, {0.5f, 0});
  body._pAngularLambda(0.5f);
  body.Update(0.5f);
  EXPECT_THAT(body._pPosition(), IsNear(Vector2(0, 1)));
  EXPECT_FLOAT_EQ(body._pRotation(), 0.75f);
}

TEST(RigidBodyTest, AnglesOfAnySizeAreWrapped) {
  for (const float inside : {0.0f, 1.0f, Math::PI, -Math::PI}) EXPECT_EQ(RigidBody2d::WrapAngle(inside), inside);
  EXPECT_LE(std::abs(RigidBody2d::WrapAngle(1e30f)), Math::PI);
  EXPECT_TRUE(std::isnan(RigidBody2d::WrapAngle(std::numeric_limits<float>::infinity())));

  RigidBody2d body;
  // _rot stores the angle as given, while _pRotation wraps it.
  body._rot(3.5f);
  EXPECT_EQ(body._pRotation(), 3.5f);
  body._pRotation(3.5f);
  EXPECT_FLOAT_EQ(body._pRotation(), 3.5f - 2 * Math::PI);
}

TEST(RigidBodyTest, AContactPartsBodiesByMassAndKeepsTheirMomentum) {
  RigidBody2d light = Disc({1, 0}, {-2, 0});
  RigidBody2d heavy = Disc({-0.6f, 0}, {2, 0}, 3);
  RigidBody2d::DoCollisionResponse(light, heavy, {1, 0}, {0.4f, 0}, -0.1f, 1, 1);
  EXPECT_EQ(light._pVelocity(), Vector2(-2, 0));

  // Head on, there is no tangent for the friction.
  RigidBody2d::DoCollisionResponse(light, heavy, {1, 0}, {0.4f, 0}, 0.4f, 1, 1);
  // The overlap of 0.4 is shared against the masses 1 and 3, as 0.3 and 0.1. The impulse is 0.75 *
  // (4 + 4) = 6, and the momentum stays 4.
  EXPECT_THAT(light._pPosition(), IsNear(Vector2(1.3f, 0)));
  EXPECT_THAT(heavy._pPosition(), IsNear(Vector2(-0.7f, 0)));
  EXPECT_THAT(light._pVelocity(), IsNear(Vector2(4, 0)));
  EXPECT_THAT(heavy._pVelocity(), IsNear(Vector2(0, 0)));
}

TEST(RigidBodyTest, FrictionSetsABallRollingAsFarAsTheImpactAllows) {
  // With inertia 0.4, an impact of 1 at friction 0.5 allows an impulse of 0.5: speed 6.5, spin 0.5
  // / 0.4 = 1.25. At friction 100 the impulse ends at 2, where speed and spin match at 5. Without
  // a fall there is no impact and so no friction.
  const struct {
    float fall, friction, speed, spin;
  } cases[] = {{1, 0.5f, 6.5f, -1.25f}, {1, 100, 5, -5}, {0, 100, 7, 0}};
  for (const auto& [fall, friction, speed, spin] : cases) {
    RigidBody2d disc = Disc({0, 1}, {7, -fall});
    RigidBody2d line;
    RigidBody2d::DoCollisionResponse(disc, line, {0, 1}, {0, 0}, 0, 0, friction);
    EXPECT_THAT(disc._pVelocity(), IsNear(Vector2(speed, 0)));
    EXPECT_NEAR(disc._pAngularVelocity(), spin, 1e-4f);

    RigidBody3d ball, floor;
    ball.SetSphereMass(1, 1);
    ball.Position(Math::UP);
    ball.Velocity({7, -fall, 0});
    RigidBody3d::DoCollisionResponse(ball, floor, Math::UP, Math::ZERO, 0, 0, friction);
    EXPECT_THAT(ball.Velocity(), IsNear(Vector3(speed, 0, 0)));
    EXPECT_THAT(ball.AngularVelocity(), IsNear(Vector3(0, 0, spin)));
  }
}

TEST(RigidBodyTest, SeveralPointsShareTheResponseAndMoveWithTheSecondBody) {
  RigidBody2d upper = Disc({0, 1}, {0, -8});
  RigidBody2d lower = Disc({0, -1}, {0, 0});
  upper.SetPointMass(1);
  lower.SetPointMass(1);
  Vector2 points[] = {{-1, 0}, {1, 0}};
  RigidBody2d::DoCollisionResponse2(upper, lower, {0, 1}, points, 0, 1, 0, 0);
  EXPECT_EQ(upper._pPosition(), Vector2(0, 1));

  // 9 is more than the two points and acts as 2. Each point gives half the impulse still needed, 4
  // / 2 and then 2 / 2, so upper ends at -8 + 3. The lower body takes half the overlap of 1, and
  // the points go with it.
  RigidBody2d::DoCollisionResponse2(upper, lower, {0, 1}, points, 9, 1, 0, 0);
  EXPECT_THAT(points, testing::ElementsAre(Vector2(-1, -0.5f), Vector2(1, -0.5f)));
  EXPECT_THAT(upper._pVelocity(), IsNear(Vector2(0, -5)));
  EXPECT_THAT(lower._pVelocity(), IsNear(Vector2(0, -3)));
}

TEST(RigidBodyTest, InSpaceInertiaTurnsWithTheBodyAndSpinIsAboutTheWorldsAxes) {
  const Quaternion alongX = Math::Euler(0, 90, 0);
  RigidBody3d body;
  // The cylinder's axis is the body's forward, here turned to x: inertia 6 about it and 12 across,
  // so impulses of 6 give 1 and 0.5.
  body.SetCylinderMass(12, 1, 3);
  body.Rotation(alongX);
  body.Update(1);
  EXPECT_EQ(body.Rotation(), alongX);
  body.ApplyAngularImpulse({6, 6, 6});
  EXPECT_THAT(body.AngularVelocity(), IsNear(Vector3(1, 0.5f, 0.5f)));

  // A quarter turn about the world's z takes forward from x to up; a turn about the body's own z
  // would leave it.
  body.AngularVelocity({0, 0, Math::PI / 2});
  for (int i = 0; i < 100; ++i) body.Update(0.01f);
  EXPECT_THAT(body.Rotation() * Math::FORWARD, IsNear(Math::UP));

  RigidBody3d box;
  // The inertias are 4 + 9, 1 + 9 and 1 + 4, which the torque matches.
  box.SetBoxMass(12, 1, 2, 3);
  box.ApplyTorque({13, 10, 5}, 1);
  box.Update(1);
  EXPECT_THAT(box.AngularVelocity(), IsNear(Math::ONE));
  EXPECT_FLOAT_EQ(glm::length(box.Rotation()), 1);
}

}  // namespace
}  // namespace VeltoPhysics
