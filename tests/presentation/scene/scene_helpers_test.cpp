/*
 * Loads small scenes from JSON text, lets the engine step, and checks what the scene components
 * did to their objects, to the global Environment or to the data they generate. The ball that
 * Enter moves about is what sets off the trigger components, so those tests run through collision
 * as the game does. Fades are checked partway and after their end, with StepFor supplying the
 * time. The sampler and probe tests build their ground first, since what they generate depends on
 * the colliders that are there at that moment.
 */
#include "platform/animation/clip_player.h"
#include "platform/collision/mesh_collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"
#include "presentation/scene/auto_probe.h"
#include "presentation/scene/environment_switcher.h"
#include "presentation/scene/lightmap_sampler.h"
#include "support/picture_test.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SceneHelpersTest : public RunTest {
 protected:
  // The objects must hold a trigger, and be at least 5 apart.
  void Enter(std::string_view trigger) {
    // LoadScene adds to the objects already there, so the trigger can still be found on the next
    // line. The ball is made once and then reused by later calls.
    if (!Scene::FindObject("Ball")) LoadScene(R"([{"name": "Ball", "components": {"SphereCollider": {}}}])");
    // The ball first goes up to height 99, out of the triggers, so that moving it to the trigger
    // counts as a new entry even if it was there before. Each place gets two steps before the next
    // move.
    for (const Vector3& place : {Vector3(0, 99, 0), Scene::FindObject(trigger)->Position()}) {
      Scene::FindObject("Ball")->SetPosition(place);
      Step(2);
    }
  }

  // The fields are JSON members that follow a comma, so they must not be empty. The doubled braces
  // are literal ones for Format, and the single pair takes the fields.
  void LoadSwitcher(std::string_view fields) {
    LoadScene(Format(R"([{{"name": "Gate", "components": {{"BoxCollider": {{"isTrigger": true}}, "EnvironmentSwitcher":
      {{"changeFogSettings": true, "fogDensity": 0.51, "fogColor": "#FF0000", "skyDesiredTint1": "#000000",
        "skyDesiredTint2": "#0000FF", {} }} }} }}])",
                     fields));
  }
};

TEST_F(SceneHelpersTest, LabelsAimAtTheCameraAndBillboardsCopyItsDirection) {
  LoadScene(R"([{"name": "Eye", "position": [6, 0, -8], "rotation": [30, 0, 20], "components": {"Camera": {}}},
    {"name": "Label", "components": {"TextMesh": {}, "Label3d": {}}},
    {"name": "Board", "components": {"AlwaysFaceCamera": {}}}])");
  Step();
  const Handle<SceneObject> eye = Scene::FindObject("Eye"), label = Scene::FindObject("Label");
  // From the label at the origin to the camera at (6, 0, -8) is a distance of 10, which gives the
  // direction (0.6, 0, -0.8).
  EXPECT_THAT(label->Forward(), IsNear(Vector3(0.6f, 0, -0.8f)));
  EXPECT_THAT(label->LocalScale(), IsNear(Vector3(-0.2887f, 0.2887f, 0.2887f)));
  EXPECT_THAT(Scene::FindObject("Board")->Forward(), IsNear(-eye->Forward()));
  // The camera is rolled by 20 degrees, but the board's right side stays level, so the roll is not
  // copied.
  EXPECT_THAT(Scene::FindObject("Board")->Right(), IsNear(-Math::RIGHT));

  // With no camera left, both components must still get through a step.
  eye->DestroyNow();
  Step();
}

TEST_F(SceneHelpersTest, EachClipGetsItsOwnRandomOffset) {
  // "Bare" has no ClipPlayer beside its offsetter, and must get through the step all the same.
  LoadScene(R"([{"name": "Flag", "components": {"ClipPlayer": {"clips": [{"name": "A"}, {"name": "B"}]},
    "AnimationOffsetter": {"randomOffset": true, "timescale": 3}}},
    {"name": "Bare", "components": {"AnimationOffsetter": {}}}])");
  Step();
  const auto& states = Get<ClipPlayer>("Flag").States();
  // A single offset drawn for the whole player would make these two equal.
  EXPECT_NE(states.at(0).normalizedTime, states.at(1).normalizedTime);
  EXPECT_EQ(states[1].speed, 3);
}

TEST_F(SceneHelpersTest, TheCullAreaEnteredLastDecides) {
  // The null at the head of the list must be passed over, or the trees after it would not be
  // switched. "On" leaves out enableState and so relies on its default.
  LoadScene(R"([{"name": "Trees"}, {"name": "List", "components": {"ObjectCullList": {"objectList": [null, "/Trees"]}}},
    {"name": "On", "components": {"BoxCollider": {"isTrigger": true}, "ObjectCullArea": {"objectCullList": "/List"}}},
    {"name": "Off", "position": [9, 0, 0], "components": {"BoxCollider": {"isTrigger": true},
      "ObjectCullArea": {"objectCullList": "/List", "enableState": false}}}])");
  for (const std::string_view area : {"Off", "On", "Off"}) {
    Enter(area);
    // FindObject does not find an inactive object, so an empty handle means that the trees are
    // switched off.
    EXPECT_EQ(static_cast<bool>(Scene::FindObject("Trees")), area == "On");
  }
}

TEST_F(SceneHelpersTest, ASwitcherFadesTheFogAndACopyOfTheSky) {
  LoadSwitcher(R"("newSkyboxMaterial": {"shader": "Skybox/Gradient"}, "lightProbes": {})");
  const Environment& environment = Environment::Current();
  Enter("Gate");
  // The light probes are replaced on entry, without waiting for the fades.
  EXPECT_TRUE(environment.lightProbes);
  StepFor(1);
  // After one of about two seconds the fog is near half of 0.51, and the first tint is grey,
  // halfway from white to black.
  EXPECT_NEAR(environment.fogDensity, 0.26f, 0.01f);
  EXPECT_THAT(environment.skybox->GetColor("_TintA"), LooksLike(Colors::GREY));
  // This runs a little past the end, because the values below are compared exactly and must have
  // reached their targets.
  StepFor(1.1);
  EXPECT_EQ(environment.fogDensity, 0.51f);
  EXPECT_EQ(environment.fogColor, Colors::RED);
  EXPECT_EQ(environment.skybox->GetColor("_TintB"), Colors::BLUE);
  // The component's own material is still white: tinting it instead of a copy would leave the
  // change in a material that others may share.
  EXPECT_EQ(Get<EnvironmentSwitcher>("Gate").newSkyboxMaterial->GetColor("_TintB"), Colors::WHITE);
}

TEST_F(SceneHelpersTest, AFadeWithoutDurationIsOverAtOnce) {
  LoadSwitcher(
      R"("newSkyboxMaterial": {"shader": "Skybox/Six Sided"}, "fogTransitionTime": 0, "skyColorTransitionTime": 0)");
  EnvironmentSwitcher& switcher = Get<EnvironmentSwitcher>("Gate");
  const Environment& environment = Environment::Current();
  // The routine is run by hand and no step follows, so the target must be set before its first
  // wait.
  switcher.StartRoutine(switcher.InterpolateFogSettings());
  EXPECT_EQ(environment.fogDensity, 0.51f);

  Enter("Gate");
  // This shader has the one property _Tint, which takes skyDesiredTint1. The second tint has no
  // place here and must not add a property.
  EXPECT_EQ(environment.skybox->GetColor("_Tint"), Colors::BLACK);
  EXPECT_FALSE(environment.skybox->HasProperty("_TintB"));
}

TEST_F(SceneHelpersTest, ASamplerReadsTheLightmapsUnderItsBox) {
  // Of the sample points x = 0, 2, 4 and 6, the first is over the lit ground, the second over a bad index and the third
  // over no lightmap.
  LoadScene(R"([{"name": "Lit", "components": {"MeshRenderer": {"lightmapIndex": 0}, "MeshCollider": {}}},
    {"name": "Bad", "position": [2, 0, 0], "components": {"MeshRenderer": {"lightmapIndex": 5}, "BoxCollider": {}}},
    {"name": "Unlit", "position": [4, 0, 0], "components": {"MeshRenderer": {}, "BoxCollider": {}}},
    {"name": "Sampler", "position": [4, 5, 2], "components": {"BoxCollider": {"size": [8, 1, 4], "enabled": false},
      "LightmapSampler": {"textureSize": 4, "layersToTest": "all", "defaultColor": "#0000FF",
                          "materialsToAssignSampler": [null, {}]}}}])");
  MeshData ground;
  // The triangle holds the sample point (0, 0, 0) but ends at z = 0.5, short of the next row of
  // points.
  ground.positions = {{-1, 0, -1}, {0, 0, 0.5f}, {1, 0, -1}};
  // All corners share the coordinate (1, 0), so a hit anywhere on the ground reads the right-hand
  // pixel of the lightmap, the green one.
  ground.lightmapUvs.assign(3, {1, 0});
  ground.submeshes = {{0, 1, 2}};
  Get<MeshRenderer>("Lit").SetSharedMesh(std::make_shared<Mesh>(ground));
  Environment::Current().lightmaps = {std::make_shared<Texture>(2, 1, Colors::RED)};
  Environment::Current().lightmaps[0]->SetPixel(1, 0, Colors::GREEN);
  // The sampler works during this step, so the mesh and the lightmaps have to be in place before
  // it.
  Step();

  // Only the index beyond the single lightmap is an error. The object without a lightmap falls
  // back to the default colour in silence.
  EXPECT_THAT(TakeErrors(), OneWith("(Lightmap Index: 5)"));
  const Material& material = *Get<LightmapSampler>("Sampler").materialsToAssignSampler[1];
  // The box is centred at x = 4, z = 2 and measures 8 by 4, so it starts at (0, 0). Its bounds
  // count although the collider is disabled.
  EXPECT_EQ(material.GetVector("_SamplerRect"), Vector4(0, 0, 8, 4));
  const std::shared_ptr<Texture> map = material.GetTexture("_SampledLightmap");
  for (int x = 0; x < 4; ++x) EXPECT_EQ(map->GetPixel(x, 0), x == 0 ? Colors::GREEN : Colors::BLUE);

  Get<LightmapSampler>("Sampler").GenerateTexture();
  // Generating again must fill the same texture, not make another, so that materials holding it
  // stay up to date.
  EXPECT_EQ(material.GetTexture("_SampledLightmap"), map);
}

TEST_F(SceneHelpersTest, ProbesStandInColumnsWhereverThereIsGround) {
  LoadScene(R"([{"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [3, 1, 3]}}},
    {"name": "Probes", "position": [0, 4, 0], "components": {"AutoProbe": {"testLayers": "all"}}}])");
  AutoProbe& probe = Get<AutoProbe>("Probes");
  probe.GenerateNodes();
  // The scene names no LightProbeGroup, so AutoProbe has to provide it. The reference is kept to
  // see the same list after the second run.
  const std::vector<Vector3>& positions = Get<LightProbeGroup>("Probes").positions;
  // The ground reaches 1.5 each way, which leaves room for columns at -1, 0 and 1 on both axes: 9
  // columns of 2 probes.
  ASSERT_THAT(positions, SizeIs(18));
  // Positions are relative to the object at height 4. The ground's top is at 0, so -3 and -2 stand
  // 1 and 2 above it.
  EXPECT_THAT(positions.front(), IsNear(Vector3(0, -3, 0)));
  EXPECT_THAT(positions.back(), IsNear(Vector3(-1, -2, -1)));

  // A spacing of 0 could never cross the area. It must end at once and also clear the 18 earlier
  // positions.
  probe.spacing = 0;
  probe.GenerateNodes();
  EXPECT_THAT(positions, IsEmpty());
}

}  // namespace
