/*
 * Checks the helpers for scene hierarchies against one small castle whose position, quarter turn
 * and scale of 2 make each part of a transform visible in the result. The same objects serve for
 * searching, recursive changes and snapshots, while a template written by the test covers creation
 * and destruction. A second fixture compares the text and form helpers with exact output.
 */
#include "core/util/scene_extensions.h"

#include "core/startup/markers.h"
#include "core/util/web_extensions.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;

class SceneExtensionsTest : public RunTest {
 protected:
  SceneExtensionsTest() {
    LoadScene(R"([{"name": "Castle", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
      {"name": "Door", "position": [0, 3, 0], "children": [{"name": "Knob", "active": false}, {"name": "Flag"}]},
      {"name": "Flag"}]}])");
    castle = Scene::FindObject("Castle");
  }

  Handle<SceneObject> castle;
};

TEST_F(SceneExtensionsTest, WalksTheWholeHierarchy) {
  SceneObject& knob = *Extensions::FindChildDeep(*castle, "Knob");
  EXPECT_EQ(Extensions::GetFullName(knob, '|'), "|Castle|Door|Knob");
  // Door comes first and has a Flag of its own, yet the one directly below the castle is found:
  // nearer levels go before deeper ones. The root itself is not searched.
  EXPECT_EQ(Extensions::FindChildDeep(*castle, "Flag")->Path(), "/Castle/Flag");
  EXPECT_FALSE(Extensions::FindChildDeep(*castle, "Castle"));

  Extensions::SetLayerRecursively(*castle, 7);
  Extensions::SetTagRecursively(*castle, "Stone");
  // A layer of -1 is logged and then refused, so the inactive Knob keeps the 7 it got from the
  // recursive call.
  Extensions::SetLayerRecursively(knob, -1);
  EXPECT_THAT(TakeMessages(), ElementsAre("Layer: -1"));
  EXPECT_THAT(TakeErrors(), OneWith("no layer"));
  EXPECT_EQ(knob.Layer(), 7);
  EXPECT_EQ(knob.Tag(), "Stone");
}

TEST_F(SceneExtensionsTest, MapsThroughTheLocalTransformRotatingThePositionToo) {
  // Scaling (0, 0, 1) gives (0, 0, 2), adding the position gives (1, 0, 2), and the turn comes
  // last, giving (2, 0, -1). The vector leaves out the position, the direction also the scale.
  EXPECT_THAT(Extensions::LocalTransformPoint(*castle, Math::FORWARD), IsNear(Vector3(2, 0, -1)));
  EXPECT_THAT(Extensions::LocalTransformVector(*castle, Math::FORWARD), IsNear(Vector3(2, 0, 0)));
  EXPECT_THAT(Extensions::LocalTransformDirection(*castle, Math::FORWARD), IsNear(Math::RIGHT));
}

TEST_F(SceneExtensionsTest, ASnapshotPutsBackParentPoseAndFlag) {
  SceneObject& door = *castle->Find("Door");
  const auto state = Extensions::GetState(door);
  door.SetParent(nullptr);
  door.SetPose(Math::ONE, Quaternion());
  door.SetActive(false);
  castle->SetPosition({9, 9, 9});
  // A state taken from no object changes nothing, so the door stays inactive.
  Extensions::SetState(door, Extensions::GetState(nullptr).get());
  EXPECT_FALSE(door.IsActive());

  Extensions::SetState(door, state.get());
  EXPECT_EQ(door.Parent(), castle);
  // The snapshot holds the world pose: 3 times the scale of 2 gives a height of 6, and the
  // castle's later move to (9, 9, 9) does not carry the door along.
  EXPECT_THAT(door.Position(), IsNear(Vector3(1, 6, 0)));
  EXPECT_THAT(door.Forward(), IsNear(Math::RIGHT));
  EXPECT_TRUE(door.IsActive());
}

TEST_F(SceneExtensionsTest, MakesAndDestroysObjectsAndComponents) {
  content.Write("templates/job.json", R"({"name": "Job", "position": [1, 2, 3], "components": {"JobObject": {}}})");
  const Handle<JobObject> job = Extensions::Instantiate<JobObject>("job");
  EXPECT_THAT(job->Owner().Position(), IsNear(Vector3(1, 2, 3)));
  // The first result is empty, so || goes on to evaluate the second call; both errors expected
  // below depend on that.
  EXPECT_FALSE(Extensions::Instantiate<JobObject>("lost") || Extensions::Instantiate<ResourceManager>("job"));
  EXPECT_THAT(TakeErrors(), ElementsAre(R"(Couldn't load prefab "lost" from resources)",
                                        testing::EndsWith(R"(does not have component "ResourceManager" attached)")));

  int added = 0;
  // The callback runs only when a component is added, so the second round, which finds it present,
  // does not count.
  for (int i = 0; i < 2; ++i) Extensions::EnsureComponent<ResourceManager>(*job, [&](ResourceManager&) { ++added; });
  EXPECT_EQ(added, 1);

  Handle<SceneObject> object = job->Owner();
  Extensions::hardDestroySceneObject(object);
  // The handle passed in is emptied at once, but the object and its components live on until the
  // next step.
  EXPECT_TRUE(!object && job);
  Step();
  EXPECT_FALSE(job);
}

using WebExtensionsTest = RunTest;

TEST_F(WebExtensionsTest, WritesColoursMarkupAndForms) {
  // 0.5 times 255 is 127.5 and is cut to 127, or 7F; alpha is not written.
  EXPECT_EQ(Extensions::ToRGBHash({1, 0.5f, 0, 0}), "#FF7F00");
  // Values are not clamped: 1.5 gives 382, or 17E, and -1 gives -255, or FFFFFF01, so the text can
  // exceed six digits.
  EXPECT_EQ(Extensions::ToRGBHash({1.5f, -1, NAN}), "#17EFFFFFF0180000000");
  EXPECT_EQ(Extensions::PrintFormatXML("a&b<c>"), "a&b&lt;c&gt;");
  // The fields stay in the order given and are not sorted by name.
  EXPECT_THAT(Extensions::HttpPost("url", {{"z", "1"}, {"a", "2"}}).form,
              ElementsAre(testing::Pair("z", "1"), testing::Pair("a", "2")));
}

}  // namespace
