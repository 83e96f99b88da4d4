/*
 * Steps a rolling particle by hand and checks how ground, grip and walls change its position,
 * velocity and roll. The order of calls matters: IntegratePosition moves it, DoGroundCollision
 * puts it back on the plane and records the ground impulse, and later friction is limited by that
 * impulse. Walls are added directly or found by rays and then act in DoWallCollision under the
 * settings in walls.
 */
#include "core/data/json/json_access.h"
#include "physics/bodies/wall_collision_params.h"
#include "platform/collision/box_collider.h"
#include "support/run_test.h"

namespace VeltoPhysics {
namespace {

constexpr float DT = 0.1f;
constexpr SurfacePlane FLOOR{Math::UP, 0};

class RollingParticleTest : public RunTest {
 protected:
  RollingParticleTest() { walls._radius = 1; }

  // After this, friction can change the velocity by 2.94 in a step, or by 1.96 while slipping.
  void Land() {
    // Gravity adds 9.8 * 0.1 = 0.98 of falling speed, which the ground then takes up; the grip is
    // three times that, the friction while slipping twice.
    particle.IntegratePosition(DT);
    particle.DoGroundCollision(FLOOR, DT);
  }

  RollingParticle particle;
  RollingParticle::WallCollisionParams walls;
};

TEST_F(RollingParticleTest, RestsOnASlopeWithoutSliding) {
  // The point of this plane nearest the origin is 5 times the normal, (3, 4, 0). The particle
  // starts below it, is lifted there and has to stay.
  const SurfacePlane slope{{0.6f, 0.8f, 0}, 5};
  particle.Mass(2);
  particle.DoGroundCollision(slope, DT);
  for (int i = 0; i < 20; ++i) {
    particle.DoFriction(DT);
    particle.IntegratePosition(DT);
    particle.DoGroundCollision(slope, DT);
  }
  EXPECT_THAT(particle.Position(), IsNear(Vector3(3, 4, 0)));
  EXPECT_THAT(particle.TransformUp(), IsNear(slope.normal));
  EXPECT_THAT(particle.groundImpulse(), IsNear(2 * 9.8f * 0.8f * DT * slope.normal));
}

TEST_F(RollingParticleTest, WithAirAllowedOnlyWhatIsBelowThePlaneIsMoved) {
  particle.IsAirAllowed(true);
  particle.OnGroundTolerance(0.5f);
  // Up to 0.5 above the plane counts as on the ground, without being moved or slowed. From below
  // it is lifted to 0, where a fall ends but a climb goes on.
  const struct {
    float height, climb;
    bool isOnGround;
    float newHeight, newClimb;
  } cases[] = {{1, -1, false, 1, -1}, {0.25f, -1, true, 0.25f, -1}, {-1, -1, true, 0, 0}, {-1, 1, true, 0, 1}};
  for (const auto& [height, climb, isOnGround, newHeight, newClimb] : cases) {
    particle.Position(height * Math::UP);
    particle.Velocity(climb * Math::UP);
    particle.DoGroundCollision(FLOOR, DT);
    EXPECT_EQ(particle.IsOnGround(), isOnGround);
    EXPECT_EQ(particle.Position().y, newHeight);
    EXPECT_EQ(particle.Velocity().y, newClimb);
  }
}

TEST_F(RollingParticleTest, SlippingLagsBehindTheSlipAndWaitsForItsLocks) {
  // At rest the roll speed is the slip. 0.05 does not start slipping but keeps it going, so the
  // state does not flicker around a single limit.
  for (const auto& [slip, isSlipping] : {std::pair(0.05f, false), {0.2f, true}, {0.05f, true}, {0.005f, false}}) {
    particle.RollSpeed(slip);
    EXPECT_EQ(particle.IsSlipping(), isSlipping) << slip;
  }
  // The first unlock has no lock to undo and is not counted, so the two locks need two unlocks
  // before the slip takes effect.
  for (const bool isLock : {false, true, true}) particle._lockSlippingState(isLock);
  particle.RollSpeed(1);
  particle._lockSlippingState(false);
  EXPECT_FALSE(particle.IsSlipping());
  particle._lockSlippingState(false);
  EXPECT_TRUE(particle.IsSlipping());
}

TEST_F(RollingParticleTest, FrictionSpinsItUpForwardsAndStopsItSidewaysOrWhenLocked) {
  Land();
  particle.Velocity({0.5f, 0, 1});
  particle.DoFriction(DT);
  EXPECT_THAT(particle.Velocity(), IsNear(Math::FORWARD));
  EXPECT_FLOAT_EQ(particle.RollSpeed(), 0.5f);
  EXPECT_THAT(particle.frictionImpulse(), IsNear(Vector3(-0.5f, 0, -0.5f)));

  particle.IsLocked(true);
  particle.Velocity({0, 0, 3});
  particle.ApplyRollForce(100, DT);
  // Locked, it gains no roll from the force and slides: 3 - 1.96 = 1.04, which the next step can
  // take away whole.
  for (const float speed : {1.04f, 0.0f}) {
    particle.DoFriction(DT);
    EXPECT_THAT(particle.Velocity(), IsNear(speed * Math::FORWARD));
    EXPECT_EQ(particle.RollSpeed(), 0);
  }
}

TEST_F(RollingParticleTest, DrivingSteeringAndBrakingActThroughTheGrip) {
  Land();
  particle.ApplyRollForce(10, DT);
  EXPECT_THAT(particle.Velocity(), IsNear(Math::FORWARD));
  particle.SetRotation(Math::Euler(0, 90, 0), true, DT);
  EXPECT_THAT(particle.Velocity(), IsNear(Math::RIGHT));
  // An impulse of 100 is far more than the motion holds, but braking ends at rest and does not
  // reverse it.
  particle.ApplyBrakeForce(1000, DT);
  EXPECT_THAT(particle.Velocity(), IsNear(Math::ZERO));
  EXPECT_FALSE(particle.IsSlipping());

  // An impulse of 10 is beyond the grip, so the velocity gains 2.94 and slipping begins.
  particle.ApplyRollForce(100, DT);
  EXPECT_THAT(particle.Velocity(), IsNear(2.94f * Math::RIGHT));
  EXPECT_TRUE(particle.IsSlipping());
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(RollingParticleTest, ACallbackSplitsTheStepAndCannotStallIt) {
  particle.Gravity(Math::ZERO);
  particle.Velocity(Math::FORWARD);
  particle.IntegratePosition(1, [](Vector3, Vector3 vel, float) {
    // Half a second at speed 1, then the other half at 2: 0.5 + 1 = 1.5.
    return RollingParticle::SafeTime{0.5f, vel * 2.0f};
  });
  EXPECT_EQ(particle.Position().z, 1.5f);

  // Times that bring no progress must neither hang the loop nor move the particle.
  for (const float time : {0.0f, -1.0f, 1e-30f, NAN}) {
    particle.IntegratePosition(1, [&](Vector3, Vector3 vel, float) { return RollingParticle::SafeTime{time, vel}; });
    EXPECT_EQ(particle.Position().z, 1.5f);
  }
}

TEST_F(RollingParticleTest, AWallStopsBouncesOrDeflectsIt) {
  walls._maxPreserveSpeedAngleDeg = 45;
  walls._isRotateToResultVel = true;
  const Vector3 facing(0.6f, 0, 0.8f);
  // With the flag set the wall's 0.8 applies: 5 comes back as -4, an impulse of -9. (3, 0, 4)
  // meets the wall at 53 degrees and keeps just its part along it; (-4, 0, 3) meets it at 37,
  // within the 45, and keeps its whole speed of 5. A result of zero gives no direction, so the
  // facing stays.
  const struct {
    Vector3 velocity;
    bool bounces;
    Vector3 result, impulse, forward;
  } cases[] = {{{0, 0, 5}, false, {0, 0, 0}, {0, 0, -5}, facing},
               {{0, 0, 5}, true, {0, 0, -4}, {0, 0, -9}, -Math::FORWARD},
               {{3, 0, 4}, false, {3, 0, 0}, {0, 0, -4}, Math::RIGHT},
               {{-4, 0, 3}, false, {-5, 0, 0}, {0, 0, -3}, -Math::RIGHT}};
  particle.AddWall({0, 0, 10}, -Math::FORWARD, 0.8f);
  for (const auto& [velocity, bounces, result, impulse, forward] : cases) {
    particle.Position({0, 0, 9.5f});
    particle.TransformForward(facing);
    particle.Velocity(velocity);
    RollingParticle behind;
    // The null entry is skipped, and behind takes the wall's impulse too.
    RollingParticle* const connected[] = {&behind, nullptr};
    walls._isIgnoreMaterialBounce = bounces;
    particle.DoWallCollision(walls, DT, connected);

    EXPECT_THAT(particle.Position(), IsNear(Vector3(0, 0, 9)));
    EXPECT_THAT(particle.Velocity(), IsNear(result));
    EXPECT_THAT(particle.wallImpulse(), IsNear(impulse));
    EXPECT_THAT(particle.TransformForward(), IsNear(forward));
    EXPECT_THAT(behind.Velocity(), IsNear(impulse));
  }
}

TEST_F(RollingParticleTest, RaysFindTheWallsAheadOnTheChosenLayers) {
  BoxCollider& wall = Add<BoxCollider>();
  wall.Owner().SetPosition({0, 2, 1.25f});
  wall.bounciness = 0.5f;
  walls._heightAboveGround = 2;
  walls._isIgnoreMaterialBounce = true;
  // Standing still, moving away or searching layer 1 finds nothing. The last ray, at the box's
  // height of 2, hits its face at 0.75, so the radius of 1 puts the particle at -0.25, and half of
  // its speed comes back.
  const struct {
    float speed;
    int layer;
    float newSpeed, newZ;
  } cases[] = {{0, 0, 0, 0}, {-2, 0, -2, 0}, {2, 1, 2, 0}, {2, 0, -1, -0.25f}};
  for (const auto& [speed, layer, newSpeed, newZ] : cases) {
    walls._wallCollisionLayerMask = LayerMask::Of(layer);
    particle.Velocity(speed * Math::FORWARD);
    particle.ResetWalls();
    particle.FindWallsByRaycast(walls);
    particle.DoWallCollision(walls, DT);
    EXPECT_THAT(particle.Velocity(), IsNear(newSpeed * Math::FORWARD));
    EXPECT_THAT(particle.Position(), IsNear(newZ * Math::FORWARD));
  }
}

TEST_F(RollingParticleTest, WallSettingsComeFromAConfigurationByExactKey) {
  // Radius differs in case and radius is no number, so the fixture's 1 stays; extraBounceForce
  // lies one level down and is not applied.
  ConfigData::ReadConfig(walls, Extensions::LoadJson(R"({ "Radius": 9, "radius": "wide", "extraRadius": 0.5,
      "wallCollisionLayerMask": -1, "isRotateToResultVel": true, "inner": { "extraBounceForce": 3 } })"));
  const auto read = [&](std::string_view key) { return walls.GetConfigValue(ConfigData::Path(key)); };
  EXPECT_EQ(read("radius").AsDouble(), 1);
  EXPECT_EQ(read("extraRadius").AsDouble(), 0.5);
  EXPECT_EQ(read("extraBounceForce").AsDouble(), 0);
  EXPECT_EQ(read("wallCollisionLayerMask").AsInt(), -1);
  EXPECT_TRUE(read("isRotateToResultVel").AsBool());
  EXPECT_FALSE(read("Radius"));
}

}  // namespace
}  // namespace VeltoPhysics
