/*
 * Puts a car with round numbers on a flat road and checks its gearbox, engine, brakes, recorded
 * statistics and wheels against values that can be worked out by hand. Most tests ask CarSpecs,
 * CarAccelerator, CarStats or CarWheels directly; the first one drives the car and compares the
 * run with the statistics recorded for it. The fixture loads the scene afresh for each test.
 * CarWheels takes up changes such as bumps during a step, which is why steps stand between a
 * change and its check.
 */
#include "physics/bodies/spring_attach.h"
#include "physics/physics_types.h"
#include "physics/vehicle/car_accelerator.h"
#include "physics/vehicle/car_stats.h"
#include "physics/vehicle/car_wheels.h"
#include "platform/collision/box_collider.h"
#include "platform/reflect/type_of.h"
#include "platform/render/immediate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace VeltoVehicle {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

// The road's box is 1 high and centred at 1.5, so its top is at y = 2. The wheels hang at 2.4, and
// rays of length 1 reach it. The front left wheel is turned by 90 degrees, so that its own axes
// differ from the car's.
constexpr std::string_view CAR_ON_A_ROAD = R"([
  { "name": "Road", "position": [0, 1.5, 0], "components": { "BoxCollider": { "size": [500, 1, 500] } } },
  { "name": "Car", "position": [0, 2.4, 0], "components": {
      "CarStats": { "recordMaxValues": { "speed": 30 }, "recordTimeInterval": 0.1 },
      "CarSpecs": {
        "forwardGearRatios": [3.5, 2.1, 1.4, 1], "reverseGearRatios": [3.2], "finalDriveRatio": 3.7,
        "maxRpm": 6000, "idleRpm": 900, "stallRpm": 500, "engineBrakeFactor": 0.1,
        "torqueCurve": { "points": [[1000, 100], [4000, 200], [6000, 100]] },
        "mass": 1000, "width": 2, "height": 1, "length": 4, "driveWheelRadius": 0.3,
        "stopDistanceFrom100mph": 40, "dragCoeff": 0.4 },
      "CarWheels": {
        "frontLeftWheelSetup": ["FrontLeft", 0.5], "frontRightWheelSetup": ["FrontRight", 0.5],
        "rearLeftWheelSetup": ["RearLeft", 0.5], "rearRightWheelSetup": ["RearRight", 0.5],
        "groundCollisionRayLength": 1, "groundCollisionLayerMask": "all", "bumpLambda": 0.2 } },
    "children": [
      { "name": "FrontLeft", "position": [-1, 0, 2], "rotation": [0, 90, 0] },
      { "name": "FrontRight", "position": [1, 0, 2] },
      { "name": "RearLeft", "position": [-1, 0, -2] },
      { "name": "RearRight", "position": [1, 0, -2] } ] },
  { "name": "Aerial", "components": { "SpringAttach": {
      "parent": "/Car", "length": 1, "restLength": 1, "maxLength": 2, "maxAngle1Deg": 60, "maxAngle2Deg": 60 } } }
])";

// Drives its car straight ahead.
class Driver : public Component {
 public:
  float throttle = 0, brake = 0, speed = 0;
  int gear = 1;

 protected:
  // The gear is chosen first, since the acceleration depends on it, and the position then uses the
  // new speed. The ground is looked for after the move, so that the wheels' ground points belong
  // to where the car now stands.
  void FixedTick() override {
    const CarAccelerator car(GetComponent<CarSpecs>());
    gear += car.GetAutoGearChange(gear, speed, throttle > 0);
    speed += car.GetAcceleration(gear, speed, throttle, brake, Time::Delta()) * Time::Delta();
    Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * Time::Delta());

    CarWheels& wheels = *GetComponent<CarWheels>();
    wheels.FindGround();
    for (int wheel = 0; wheel < CarWheels::kNumWheelPositions; ++wheel) wheels.SetRollSpeedLinear(wheel, speed);
  }

  VELTO_REFLECT(Driver, Component)
};

class CarTest : public RunTest {
 protected:
  CarTest() {
    // The scene names its components by type, so the types have to be registered before it is
    // loaded.
    RegisterPhysicsTypes();
    LoadScene(CAR_ON_A_ROAD);
    specs = Get<CarSpecs>("Car");
    stats = Get<CarStats>("Car");
    wheels = Get<CarWheels>("Car");
    car = CarAccelerator(specs);
  }

  SceneObject& Part(std::string_view path) { return *specs->Owner().Find(path); }

  // Handles, so that a test can destroy a component and still ask what is left.
  Handle<CarSpecs> specs;
  Handle<CarStats> stats;
  Handle<CarWheels> wheels;
  CarAccelerator car;
};

TEST_F(CarTest, ADrivenCarMatchesItsStatisticsWhileItsWheelsAndAerialFollow) {
  Types::Register<Driver>();
  Driver& driver = specs->Owner().AddComponent<Driver>();
  const VeltoPhysics::SpringAttach& aerial = Get<VeltoPhysics::SpringAttach>("Aerial");
  driver.throttle = 1;
  ASSERT_TRUE(StepUntil([&] { return driver.speed >= 25; }));
  // The car started at z = 0, so its position is the distance covered. It is kept because the
  // braking distance is measured from here.
  const float runUp = specs->Owner().Position().z;
  EXPECT_THAT(stats->GetSpeedChangeTime(0, 25), Optional(FloatNear(Time::Now(), 0.1f)));
  EXPECT_THAT(stats->GetSpeedChangeDistance(0, 25), Optional(FloatNear(runUp, 2)));
  EXPECT_GT(driver.gear, 1);
  // The aerial trails behind while the car speeds up and swings forward when it brakes.
  EXPECT_LT(aerial.LocalPosition().z, -0.01f);
  // The rear right wheel sits at (1, 0, -2) from the car, over a road whose top is at 2.
  EXPECT_THAT(wheels->Wheel(3)->_groundPoint, IsNear(Vector3(1, 2, runUp - 2), 1e-3f));

  driver.throttle = 0;
  driver.brake = 1;
  Step(20);
  EXPECT_GT(aerial.LocalPosition().z, 0.1f);
  EXPECT_EQ(CountAllocations([&] { StepFor(3); }), 0u);
  EXPECT_NEAR(driver.speed, 0, 1e-5f);
  EXPECT_THAT(stats->GetSpeedChangeDistance(25, 0), Optional(FloatNear(specs->Owner().Position().z - runUp, 0.5f)));
  // Once the car has stood for a while, the aerial is upright again, its length of 1 above the
  // car.
  EXPECT_THAT(aerial.Owner().Position(), IsNear(specs->Owner().Position() + Math::UP, 1e-3f));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(CarTest, GearsTieTheEngineToTheRoad) {
  // The top gear at 6000 rpm: 628.32 rad/s / (1 * 3.7) * 0.3 = 50.94.
  EXPECT_NEAR(specs->MaxSpeed(), 50.94f, 0.01f);
  EXPECT_EQ(stats->MaxSpeed(), specs->MaxSpeed());
  EXPECT_NEAR(specs->GetMph(4, specs->GetEngineSpeed(4, CarSpecs::kMph100)), 100, 1e-3f);
  // Gears beyond either list have ratio 0, as neutral does. INT_MIN is included because it has no
  // positive counterpart, so it cannot simply be negated into an index.
  for (const auto& [gear, ratio] : {std::pair(-2, 0.0f), {-1, -3.2f}, {0, 0}, {4, 1}, {5, 0}, {INT_MIN, 0}}) {
    EXPECT_EQ(specs->GetGearRatio(gear), ratio) << gear;
  }
  // A gear's top speed is 50.94 divided by its ratio: 14.55 in first and 24.26 in second, so 20
  // needs second. 99 is too fast for them all and gets the highest.
  for (const auto& [speed, gear] : {std::pair(0.0f, 1), {20, 2}, {99, 4}, {-99, -1}}) {
    EXPECT_EQ(specs->GetLowestGearAllowed(speed), gear) << speed;
  }
}

TEST_F(CarTest, TheTorqueCurveGoesOnPastItsEnds) {
  // Beyond the ends the outer segments are carried on. From 1000 to 4000 rpm the torque rises by
  // 100, so at 0 it is 100 - 33.333; past 6000 it falls by 50 for each 1000.
  for (const auto& [rpm, torque] : {std::pair(0.0f, 66.667f), {2500, 150}, {4000, 200}, {5000, 150}, {7000, 50}}) {
    EXPECT_NEAR(specs->GetTorque(rpm), torque, 1e-3f) << rpm;
  }
  // A single point has no slope to follow, so the torque is 0.
  specs->_torqueCurve._points.resize(1);
  EXPECT_EQ(specs->GetTorque(1000), 0);
}

TEST_F(CarTest, EngineDragAndBrakesGiveTheAcceleration) {
  const float engineSpeed = 2500 * CarSpecs::kRpmToRps;
  // The curve gives 150 at 2500 rpm, and half throttle takes half of it. Without throttle the
  // engine brakes in proportion to its speed above idling.
  EXPECT_NEAR(car.GetEngineTorque(engineSpeed, 0.5f), 75, 1e-3f);
  EXPECT_NEAR(car.GetEngineTorque(engineSpeed, 0), (900 - 2500) * CarSpecs::kRpmToRps * 0.1f, 1e-3f);
  // 150 * 1 * 3.7 / 0.3 is the force at the road, 1850, and the mass is 1000.
  EXPECT_NEAR(car.GetEngineAccel(4, specs->GetWheelSpeed(4, engineSpeed), 1), 1.85f, 1e-4f);
  EXPECT_LT(car.GetEngineAccel(-1, 0, 1), 0);
  // In neutral just the drag is left. It works against the motion, so it is positive for a car
  // rolling backwards.
  EXPECT_NEAR(car.GetAcceleration(0, -10, 1, 0, 0.1f), 0.049f, 1e-5f);

  // Stopping from 100 mph, 44.7 m/s, within 40 m takes 44.7 * 44.7 / 80 = 24.98, and half the
  // brake gives half of that.
  EXPECT_NEAR(car.GetBrakeAccel(10, 0, 0.5f, 0.1f), -12.49f, 0.01f);
  // The brakes may stop the car but not turn it round. From -1 in 0.1 s that allows 10, not 24.98;
  // at rest they just cancel the other acceleration of -2.
  EXPECT_FLOAT_EQ(car.GetBrakeAccel(-1, 0, 1, 0.1f), 10);
  EXPECT_FLOAT_EQ(car.GetBrakeAccel(0, -2, 1, 0.1f), 2);

  // The accelerator outlives the specs it was built on and must then answer 0.
  specs->DestroyNow();
  EXPECT_EQ(car.GetAcceleration(1, 10, 1, 1, 0.1f), 0);
  EXPECT_EQ(car.GetAutoGearChange(1, 14, true), 0);
}

TEST_F(CarTest, TheGearboxShiftsOnlyForAGainThatTheEngineCanTake) {
  const struct {
    int gear;
    float speed;
    bool isAccelerating;
    // At 14.5 first gear gives 101 * 3.5 = 354 at the wheels and second 186 * 2.1 = 391, so
    // shifting up pays; at 5 it does not. When slowing at 10, first would turn at about 4120 rpm,
    // which is allowed, but at 20 it would pass 6000, so second is kept.
    int shift;
  } cases[] = {{1, 5, true, 0},   {1, 14.5f, true, 1}, {4, 50, true, 0},  {2, 10, false, -1},
               {2, 20, false, 0}, {1, 10, false, 0},   {-1, -5, false, 0}};
  for (const auto& [gear, speed, isAccelerating, shift] : cases) {
    EXPECT_EQ(car.GetAutoGearChange(gear, speed, isAccelerating), shift) << gear << " at " << speed;
  }
}

TEST_F(CarTest, LookUpsTakeTheRightSegmentOfARisingOrFallingRun) {
  CarStats::DataSet data;
  // Each point is time, position and speed. Speed falls along this run, so the search must cope
  // with a descending column.
  data._byTime = {{{0, 0, 30}}, {{1, 25, 20}}, {{2, 40, 10}}, {{3, 45, 0}}};
  for (const bool isResampled : {false, true}) {
    if (isResampled) CarStats::FinalizeDataSet(data);
    // Speed 18 lies a fifth of the way from 20 to 10, so the position is 25 + 0.2 * 15 = 28. Speed
    // 40 lies before the run, and carrying its first segment back gives -25.
    for (const auto& [speed, pos] : {std::pair(40.0f, -25.0f), {25, 12.5f}, {18, 28}, {2, 44}, {0, 45}, {-10, 50}}) {
      EXPECT_FLOAT_EQ(CarStats::GetPointBySpeed(data, speed).value()._pos, pos) << speed;
    }
    for (const float senseless : {NAN, INFINITY}) EXPECT_FALSE(CarStats::GetPointBySpeed(data, senseless));
  }
  EXPECT_FLOAT_EQ(CarStats::GetPointByTime(data, 0.9f).value()._pos, 22.5f);
  EXPECT_FLOAT_EQ(CarStats::GetPointByPos(data, 15).value()._time, 0.6f);

  // Standing still, and then with a single point.
  data._byTime = {{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}};
  CarStats::FinalizeDataSet(data);
  EXPECT_FALSE(CarStats::GetPointByPos(data, 0));
  data = {};
  data._byTime = {{{0, 0, 0}}};
  EXPECT_FALSE(CarStats::GetPointByPos(data, 1));
}

TEST_F(CarTest, TheStatisticsAgreeWithEachOther) {
  const CarStats::Stretch speedingUp = stats->GetSpeedChangeStats(5, 20, 1000).value();
  EXPECT_TRUE(speedingUp.isComplete);
  // Speeding up for the time just found must lead back to the same final speed.
  EXPECT_NEAR(stats->GetAccelForTimeStats(5, speedingUp.Time()).value().to._speed, 20, 0.05f);

  // A full stop from 20 would take about 400 / 50 = 8, so the limit of 4 cuts it short, at a speed
  // near the root of 400 - 200, which is 14.
  const CarStats::Stretch cutShort = stats->GetSpeedChangeStats(20, 0, 4).value();
  EXPECT_FALSE(cutShort.isComplete);
  EXPECT_NEAR(cutShort.Distance(), 4, 1e-4f);
  EXPECT_NEAR(cutShort.to._speed, 14, 0.5f);
  EXPECT_EQ(stats->GetBrakeForDistanceStats(20, 4).value().to._speed, cutShort.to._speed);
  // The same stretch backwards: from the final speed and the distance to the speed at the start.
  EXPECT_NEAR(stats->GetBrakeForDistanceStats2(cutShort.to._speed, 4).value().from._speed, 20, 0.2f);
}

TEST_F(CarTest, RecordingLogsItsTablesAndTheIntervalsThatItSkips) {
  // Drops what was logged while the scene loaded.
  TakeMessages();
  // So short an interval lets one step of the recording pass over several of them, and the log
  // names those left without a point.
  stats->RecordData(*specs, {0.04f, 0, 0}, 0.006f);
  EXPECT_THAT(TakeMessages(), testing::IsSupersetOf({"[CarStats.RecordData] skipped time index 3 to 4",
                                                     "[CarStats] brakeData", "[CarStats] bySpeed", "\t0, 0, 0"}));

  EXPECT_FALSE(Add<CarStats>().GetSpeedChangeTime(0, 10));
  EXPECT_THAT(TakeMessages(), OneWith("[CarStats] No CarSpecs component"));
}

TEST_F(CarTest, BrakingEndsFromAnySpeed) {
  // Steps of 0.25 are exact in binary, so this covers 116 starting speeds from 1 to 29.75. None
  // may run into the step limit.
  for (float speed = 1; speed < 30; speed += 0.25f) stats->RecordData(*specs, {0, 0, speed}, 1);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(CarTest, ARunThatCannotEndIsGivenUp) {
  // Taken first, because recording replaces the tables that answer this.
  const float time = stats->GetSpeedChangeTime(0, 20).value();
  stats->RecordData(*specs, {}, 0);
  EXPECT_THAT(TakeWarnings(), OneWith("gave up after 36000 steps"));
  EXPECT_THAT(stats->GetSpeedChangeTime(0, 20), Optional(FloatNear(time, 0.05f)));
  // 60 is above the top speed of 50.94, so the recorded run never reaches it; the answer must
  // still be finite.
  EXPECT_TRUE(std::isfinite(stats->GetSpeedChangeTime(0, 60).value()));

  // An endless stopping distance means brakes without any force, so the braking run cannot end by
  // itself.
  specs->_stopDistanceFrom100mph = INFINITY;
  stats->RecordData(*specs, {0, 0, 10}, 10);
  EXPECT_THAT(TakeWarnings(), OneWith("gave up after 36000 steps"));

  // Specs without any values give up before the first step, and the empty result replaces the
  // earlier tables.
  stats->RecordData(Add<CarSpecs>(), {}, 0);
  EXPECT_THAT(TakeWarnings(), OneWith("gave up after 0 steps"));
  EXPECT_FALSE(stats->GetSpeedChangeTime(0, 20));
}

TEST_F(CarTest, AWheelRollsAboutItsAxleInsideAnAttachmentThatSteersAndBumps) {
  // This bump must leave no trace in the final height, and the two given to wheels that do not
  // exist must be ignored.
  wheels->AddBump(0, 5);
  Step();
  for (const int nowhere : {-1, 4}) wheels->AddBump(nowhere, 5);
  wheels->SetSteerAngleDeg(0, 30);
  // At a radius of 0.5 this is a quarter turn in one second, so the wheel's up ends where forward
  // was.
  wheels->SetRollSpeedLinear(0, Math::PI / 4);
  wheels->AddBump(0, 0.32f);
  StepFor(1);

  const Quaternion steered = Math::Euler(0, 30, 0);
  const SceneObject& wheel = Part("WheelAttach0/FrontLeft");
  // The bump of 0.32 halves every 0.2 s, so after five halvings 0.01 is left above 2.4.
  EXPECT_THAT(wheel.Position(), IsNear(Vector3(-1, 2.41f, 2), 1e-3f));
  EXPECT_THAT(wheel.Forward(), IsNear(steered * Math::RIGHT));
  EXPECT_THAT(wheel.Up(), IsNear(steered * Math::FORWARD));
}

TEST_F(CarTest, ColouringAWheelSparesThoseThatShareItsMaterial) {
  const auto rubber = std::make_shared<Material>();
  MeshRenderer& tyre = SceneObject::Create("Tyre", Part("RearLeft")).AddComponent<MeshRenderer>();
  tyre.SetSharedMaterial(rubber);
  // A renderer without a material, which the colouring has to get past on its way to the tyre
  // below it.
  Part("RearLeft").AddComponent<MeshRenderer>();
  Step();
  wheels->SetColour(CarWheels::kWheelPositionRearLeft, Colors::RED);
  EXPECT_EQ(tyre.SharedMaterial()->MainColor(), Colors::RED);
  EXPECT_EQ(rubber->MainColor(), Colors::WHITE);
}

TEST_F(CarTest, TheGroundIsFittedToHoweverManyWheelsReachIt) {
  SceneObject& road = *Scene::FindObject("Road");
  road.SetEulerAngles({3, 0, -4});
  // The road's top lies half its height of 1 from its centre, along its own up.
  const auto slope = VeltoPhysics::SurfacePlane::Through(road.Position() + road.Up() / 2.0f, road.Up());
  wheels->FindGround();
  Step();
  for (int wheel = 0; wheel < CarWheels::kNumWheelPositions; ++wheel) {
    // Clears the last result, so that the plane checked has been found anew.
    wheels->GroundPlane({});
    wheels->FindGround();
    EXPECT_THAT(wheels->_groundPlaneNormal(), IsNear(slope.normal)) << wheel;
    EXPECT_NEAR(wheels->_groundPlaneDistance(), slope.distance, 1e-3f) << wheel;
    // Lifts the wheel out of its ray's reach, so the rounds fit the plane to four, three, two and
    // then one wheel.
    wheels->AddBump(wheel, 10);
    Step();
  }

  wheels->FindGround();
  EXPECT_FALSE(wheels->Wheel(3)->_isOnGround);
  // No ray hits now, so the ground point has to come from the plane that was found last.
  wheels->SetOnGround(3, true);
  EXPECT_NEAR(slope.HeightOf(wheels->Wheel(3)->_groundPoint), 0, 1e-3f);
  ASSERT_FALSE(Immediate::Lines().empty());
  EXPECT_NEAR(slope.HeightOf(Immediate::Lines().front().from), 0, 1e-3f);
}

TEST_F(CarTest, ThePlaneRestsOnAKerb) {
  Add<BoxCollider>("Kerb").Owner().SetPosition({1, 1.6f, 2});
  Step();
  wheels->FindGround();
  EXPECT_LT(wheels->_groundPlaneNormal().x, 0);
  // The plane goes right through the kerb's top under the front right wheel. A least squares fit
  // to heights 2, 2.1, 2 and 2 would pass 0.025 below it.
  EXPECT_NEAR(wheels->GroundPlane().HeightOf({1, 2.1f, 2}), 0, 1e-4f);
}

TEST_F(CarTest, AMissingWheelIsLeftOut) {
  Part("RearRight").DestroyNow();
  Step();
  wheels->SetColour(3, Colors::RED);
  wheels->SetOnGround(3, true);
  wheels->FindGround();
  Step();
  EXPECT_FALSE(wheels->Wheel(3)->_isOnGround);
  // Three wheels are left, enough for the flat road at y = 2.
  EXPECT_NEAR(wheels->_groundPlaneDistance(), 2, 1e-4f);
}

}  // namespace
}  // namespace VeltoVehicle
