/*
 * Checks raycasts, trigger events and character movement against small scenes whose results can be
 * worked out by hand. Rays are asked right after a change, without a step between, so colliders
 * must follow their objects at once. Trigger entries are reported while frames are stepped, and a
 * component on each side writes down whom it met. The character is moved by direct calls and
 * judged by where it ends up.
 */
#include "platform/collision/collision.h"

#include "platform/collision/box_collider.h"
#include "platform/collision/character_controller.h"
#include "platform/collision/mesh_collider.h"
#include "platform/collision/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the name of each collider whose entry is reported, and can destroy the visitor from
// inside the callback. The name is taken first, while the visitor still exists.
class Doorman : public Component {
 public:
  std::vector<std::string> met;
  bool destroysVisitors = false;

 protected:
  void OnTriggerEntered(Collider& other) override {
    met.push_back(other.Name());
    if (destroysVisitors) other.Owner().DestroyNow();
  }
};

// From -1 to 1 on the XY plane, in two submeshes.
std::shared_ptr<Mesh> MakeSquare() {
  // The triangles share the diagonal from the upper left to the lower right corner. Submesh 0 is
  // the lower left half and submesh 1 the upper right, and the lightmap coordinates are (x + 1) /
  // 2 and (y + 1) / 2.
  MeshData data;
  data.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  data.lightmapUvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  data.submeshes = {{0, 3, 1}, {1, 3, 2}};
  return std::make_shared<Mesh>(data);
}

using CollisionTest = RunTest;

TEST_F(CollisionTest, RaysHitEachShapeWhereItStands) {
  // The box's depth of 2 times the scale of -3 is 6 units, which the rotation lays along x, from 7
  // to 13; its top is at 1 + 0.5. The ball takes the largest scale, so its radius is 0.5 * 2 = 1,
  // and at 0.6 from its centre the surface is at a depth of 0.8.
  LoadScene(R"([
    {"name": "Box", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, -3],
     "components": {"BoxCollider": {"center": [0, 1, 0], "size": [1, 1, 2]}}},
    {"name": "Card", "position": [20, 0, 0], "components": {"BoxCollider": {"size": [1, 1, 0]}}},
    {"name": "Ball", "position": [30, 0, 0], "scale": [1, 2, 1], "components": {"SphereCollider": {}}},
    {"name": "Pill", "position": [40, 0, 0], "components": {"CapsuleCollider": {"height": 3}}},
    {"name": "Gone", "position": [50, 0, 0], "scale": 0, "components": {"SphereCollider": {}}}])");
  // A case without a name expects a miss. The pill of height 3 and radius 0.5 has the centres of
  // its caps at 1 and -1, so at z = 0.3 its top is at 1 + sqrt(0.25 - 0.09) = 1.4.
  const struct {
    Ray ray;
    std::string name{};
    Vector3 point{}, normal{};
  } cases[] = {
      {{{0, 1, 0}, Math::RIGHT}, "Box", {7, 1, 0}, -Math::RIGHT},
      {{{12, 9, 0}, -Math::UP}, "Box", {12, 1.5f, 0}, Math::UP},
      {{{20, 0, 5}, -Math::FORWARD}, "Card", {20, 0, 0}, Math::FORWARD},
      {{{30.6f, 0, -900}, Math::FORWARD}, "Ball", {30.6f, 0, -0.8f}, {0.6f, 0, -0.8f}},
      {{{40, -0.5f, -1}, {0, 1, 1}}, "Pill", {40, 0, -0.5f}, -Math::FORWARD},
      {{{40, 9, 0.3f}, -Math::UP}, "Pill", {40, 1.4f, 0.3f}, {0, 0.8f, 0.6f}},
      {{{40, -1.4f, 5}, -Math::FORWARD}, "Pill", {40, -1.4f, 0.3f}, {0, -0.8f, 0.6f}},
      {{{40, 1.6f, 5}, -Math::FORWARD}},  // passes above
      {{{10, 1, 0}, Math::UP}},           // from inside
      {{{40, 0, 0}, Math::UP}},
      {{{30, 0, 5}, Math::FORWARD}},  // points away
      {{{30, 0, 5}, Math::ZERO}},
      {{{50, 0, 5}, -Math::FORWARD}},
  };
  for (const auto& [ray, name, point, normal] : cases) {
    SCOPED_TRACE(ToText(ray.origin));
    const std::optional<RaycastHit> hit = Collision::Raycast(ray);
    ASSERT_EQ(hit ? hit->collider->Name() : "", name);
    if (!hit) continue;
    EXPECT_THAT(hit->point, IsNear(point, 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(normal, 1e-3f));
  }
}

TEST_F(CollisionTest, ARayTakesTheNearestRunningColliderOnItsLayers) {
  LoadScene(R"([{"name": "Far", "layer": 9, "position": [0, 0, 9], "components": {"BoxCollider": {}}},
                {"name": "Near", "position": [0, 0, 5], "components": {"SphereCollider": {"isTrigger": true}}}])");
  const Ray ray(Math::ZERO, Math::FORWARD);
  Collider &near = Get<Collider>("Near"), &far = Get<Collider>("Far");
  // The sphere at 5 with a radius of 0.5 is met at 4.5, though it is a trigger. The cast itself
  // must not allocate.
  EXPECT_EQ(CountAllocations([&] { EXPECT_EQ(Collision::Raycast(ray).value().distance, 4.5f); }), 0u);
  EXPECT_EQ(Collision::Raycast(ray, 100, LayerMask::Of(9)).value().collider, &far);
  // A reach of 4 ends before the surface at 4.5.
  EXPECT_FALSE(Collision::Raycast(ray, 4));

  // No step follows, so the next ray must already see that one collider is off and the other has
  // moved: 20 - 0.5 = 19.5.
  near.SetEnabled(false);
  far.Owner().SetPosition({0, 0, 20});
  EXPECT_EQ(Collision::Raycast(ray).value().distance, 19.5f);
  far.Owner().DestroyNow();
  EXPECT_FALSE(Collision::Raycast(ray));
}

TEST_F(CollisionTest, AMeshIsHitFromEitherSideAndFollowsChanges) {
  SceneObject& wall = Add<MeshCollider>().Owner();
  wall.SetPose({5, 0, 0}, Math::Euler(0, 90, 0));
  wall.SetLocalScale({2, 4, 1});
  const Ray ray({0, 3, -1}, Math::RIGHT);
  // The collider has no mesh yet, which counts as a miss.
  EXPECT_FALSE(Collision::Raycast(ray));

  const std::shared_ptr<Mesh> square = MakeSquare();
  // The mesh is given to a renderer, not to the collider, which has to pick it up from there.
  wall.AddComponent<MeshRenderer>().SetSharedMesh(square);
  const RaycastHit hit = Collision::Raycast(ray).value();
  EXPECT_THAT(hit.point, IsNear(Vector3(5, 3, -1)));
  EXPECT_THAT(hit.normal, IsNear(-Math::RIGHT));
  // The rotation maps local x to world -z, so the point is x = 1 / 2 = 0.5 and y = 3 / 4 = 0.75 on
  // the square, and the coordinates are 1.5 / 2 and 1.75 / 2.
  EXPECT_THAT(hit.lightmapCoordinate, IsNear(Vector2(0.75f, 0.875f)));
  EXPECT_THAT(Collision::Raycast({{9, 0, 0}, -Math::RIGHT}).value().normal, IsNear(Math::RIGHT));

  MeshData half = square->Data();
  // The ray meets the upper right half, so without submesh 1 it must pass through.
  half.submeshes[1].clear();
  square->SetData(half);
  EXPECT_FALSE(Collision::Raycast(ray));
  square->SetData({});
  EXPECT_FALSE(Collision::Raycast(ray));
}

TEST_F(CollisionTest, TriggersReportEachEntryOnceToBothSides) {
  // The ball's centre is 0.4 beyond the door's corner on both axes. That is less than its radius
  // of 0.5 on each, but sqrt(0.32), about 0.57, across, so the bounds overlap and the shapes do
  // not.
  LoadScene(R"([{"name": "Door", "components": {"BoxCollider": {"isTrigger": true}}},
                {"name": "Floor", "components": {"BoxCollider": {"isScenery": true}}},
                {"name": "Ball", "layer": 3, "position": [0.9, 0.9, 0], "components": {"SphereCollider": {}}}])");
  SceneObject& ball = *Scene::FindObject("Ball");
  Doorman& atDoor = Scene::FindObject("Door")->AddComponent<Doorman>();
  const Doorman& onBall = ball.AddComponent<Doorman>();
  // Returns who was met since the last call and empties the list, so a visitor who stays inside
  // must not show up again.
  const auto moveTo = [&](Vector3 position) {
    ball.SetPosition(position);
    Step(5);
    return std::exchange(atDoor.met, {});
  };

  EXPECT_THAT(moveTo(ball.Position()), IsEmpty()) << "only their bounds overlap";
  EXPECT_THAT(moveTo({0.9f, 0, 0}), ElementsAre("Ball"));
  // The floor overlaps the ball as well, but scenery reports no entry.
  EXPECT_THAT(onBall.met, ElementsAre("Door"));
  EXPECT_THAT(moveTo(Math::ZERO), IsEmpty());
  // Switched off and on with no step between, which still counts as leaving and entering again.
  ball.SetActive(false);
  ball.SetActive(true);
  EXPECT_THAT(moveTo(Math::ZERO), ElementsAre("Ball"));

  moveTo({5, 0, 0});
  Collision::SetLayersCollide(3, 0, false);
  EXPECT_THAT(moveTo(Math::ZERO), IsEmpty());
  // The layers are given in the other order than above, since the pair has no direction.
  Collision::SetLayersCollide(0, 3, true);
  atDoor.destroysVisitors = true;
  // The ball is destroyed during these steps, so moveTo must not touch it after Step, and this has
  // to be its last use.
  EXPECT_THAT(moveTo(Math::ZERO), ElementsAre("Ball"));
}

// The floor's top is at y = 0 and the wall is a plane at x = 5. The hero stands 2 high with a
// radius of 0.5, so it rests at y = 1 and stops at x = 4.5. The mist in its way is a trigger and
// must not hold it up. The ramp lies flat on the floor until a test tilts it.
class CharacterTest : public RunTest {
 protected:
  CharacterTest() {
    LoadScene(R"([
      {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}},
      {"name": "Wall", "layer": 4, "position": [5, 0, 0], "components": {"BoxCollider": {"size": [0, 20, 100]}}},
      {"name": "Mist", "position": [2, 0, 0], "components": {"BoxCollider": {"size": [1, 9, 9], "isTrigger": true}}},
      {"name": "Ramp", "position": [-5, 0, 0], "components": {"BoxCollider": {"size": [20, 0, 20]}}},
      {"name": "Hero", "position": [0, 3, 0], "components": {"CharacterController": {}}}])");
  }

  Vector3 Move(Vector3 motion) {
    Hero().Move(motion);
    return Hero().Owner().Position();
  }
  CharacterController& Hero() { return Get<CharacterController>("Hero"); }
};

TEST_F(CharacterTest, LandsAndSlidesAlongWallsAtAnySpeed) {
  EXPECT_THAT(Move({0, -1, 0}), IsNear(Vector3(0, 2, 0)));
  EXPECT_FALSE(Hero().IsGrounded());
  // A fall of 30 in one move is far more than the floor is thick, so checking only the end
  // position would miss it.
  EXPECT_THAT(Move({0, -30, 0}), IsNear(Vector3(0, 1, 0), 0.01f));
  EXPECT_TRUE(Hero().IsGrounded());
  // The wall takes the motion along x at 5 - 0.5 = 4.5, and the 3 units along z are kept.
  EXPECT_THAT(Move({40, -1, 3}), IsNear(Vector3(4.5f, 1, 3), 0.02f));
  EXPECT_TRUE(Hero().IsGrounded());

  Collision::SetLayersCollide(0, 4, false);
  // With the layers apart the hero passes through the wall, 4.5 + 2 = 6.5, and the rise lifts it
  // off the ground.
  EXPECT_NEAR(Move({2, 1, 0}).x, 6.5f, 0.02f);
  EXPECT_FALSE(Hero().IsGrounded());
}

TEST_F(CharacterTest, SlidesAcrossTheSeamsOfAMesh) {
  MeshCollider& fence = Add<MeshCollider>();
  fence.SetSharedMesh(MakeSquare());
  // The middle of the square, where its diagonal runs, is at x = 2 and y = 3, so sliding from x =
  // 0 to 4 at that height crosses the seam. The fence stops z at 2 - 0.5 = 1.5.
  fence.Owner().SetPosition({2, 3, 2});
  fence.Owner().SetLocalScale(Vector3(10));
  EXPECT_THAT(Move({4, 0, 9}), IsNear(Vector3(4, 3, 1.5f), 0.02f));
}

TEST_F(CharacterTest, ClimbsGentleSlopesAndStaysOnThemButNotSteepOnes) {
  Move({0, -3, 0});
  SceneObject& ramp = *Scene::FindObject("Ramp");
  ramp.SetEulerAngles({0, 0, -70});
  EXPECT_NEAR(Move({-9, -0.1f, 0}).y, 1, 0.01f);

  ramp.SetEulerAngles({0, 0, -30});
  const Vector3 uphill = Move({-4, -0.1f, 0});
  EXPECT_GT(uphill.y, 2.5f);
  // Pushed straight down on the gentle slope, the hero must stay where it is and not slide.
  EXPECT_THAT(Move({0, -1, 0}), IsNear(uphill, 0.01f));
  EXPECT_TRUE(Hero().IsGrounded());
}

}  // namespace
