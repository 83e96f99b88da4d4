/*
 * Checks that content taken from a bundle is freed once nothing names it and stays whole as long
 * as something does. Bundles are built in memory around a scene with a copy of a template or model
 * and a component that holds a handle to it. Each is mounted, shown, forgotten and unmounted while
 * its scene stays up. Counts of objects and held resources, and the handles themselves, then tell
 * what survived.
 */
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/content/scene_load.h"
#include "platform/reflect/type_of.h"
#include "platform/scene/world.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "support/make_zip.h"
#include "support/run_test.h"

namespace {

// Its reflected handle is set from the scene file, and it is what names a template after the
// bundle has gone.
struct Maker : Component {
  Handle<SceneObject> prefab;
  VELTO_REFLECT(Maker, Component, prefab)
};

// The scene "room" holds a copy of the template or model KIT and a maker that names it, as a tool that shows one
// bundle after another does with each. A template names the template "wheel" in turn, and has one child.
std::string Bundle(std::string_view kit, std::string_view childOrModel = "Part") {
  const std::string room = R"({"objects": [{"name": "Room", "template": "KIT"},
                                           {"name": "Holder", "components": {"Maker": {"prefab": "@KIT"}}}]})";
  std::vector<std::pair<std::string, std::string>> files = {{"scenes/room.json", Text::Replace(room, "KIT", kit)}};
  // The ending decides what the second argument means: for a model it is the bytes of the file,
  // otherwise the name of the template's child.
  if (kit.ends_with(".glb")) {
    files.emplace_back(Format("models/{}", kit), childOrModel);
  } else {
    const std::string kitTemplate =
        R"({"components": {"Maker": {"prefab": "@wheel"}}, "children": [{"name": "CHILD"}]})";
    files.emplace_back(Format("templates/{}.json", kit), Text::Replace(kitTemplate, "CHILD", childOrModel));
    files.emplace_back("templates/wheel.json", "{}");
  }
  return MakeZip(files);
}

class ForgottenBundleTest : public RunTest {
 protected:
  ForgottenBundleTest() {
    Types::Register<Maker>();
    // Kept in the content folder and not in a bundle, so it can be loaded when no bundle is
    // mounted.
    content.Write("scenes/empty.json", R"({"objects": []})");
  }

  void ShowAndForget(const std::string& zip) {
    const auto bundle = ContentBundle::FromBytes(zip);
    Resources::Mount(bundle);
    EXPECT_TRUE(SceneLoad::Now("room", LoadMode::SINGLE));
    // Forget comes while the new scene is up, so what that scene names is in use at that moment,
    // and what only the replaced scene named is not.
    Resources::Forget(*bundle);
    Resources::Unmount(bundle);
    Step();  // which frees what was destroyed
  }

  std::string Cat() { return ShippedFile("models/cat.glb"); }
};

TEST_F(ForgottenBundleTest, ShowingAndForgettingBundlesLeavesTheWorldAsItWas) {
  for (const std::string& zip : {Bundle("kit"), Bundle("kit.glb", Cat())}) {
    const size_t objectsBefore = World::Current().ObjectCount();
    const Resources::Held heldBefore = Resources::CountHeld();
    // The first showing sets the level to compare with. The twenty that follow each replace the
    // one before, so even one object left behind per cycle would add up.
    ShowAndForget(zip);
    const size_t objectsShowing = World::Current().ObjectCount();
    const Resources::Held heldShowing = Resources::CountHeld();
    for (int cycle = 0; cycle < 20; ++cycle) ShowAndForget(zip);
    EXPECT_EQ(World::Current().ObjectCount(), objectsShowing);
    EXPECT_EQ(Resources::CountHeld(), heldShowing);

    // The empty scene takes away the last objects that name the kit, so both counts must fall back
    // to those from before the first showing.
    EXPECT_TRUE(SceneLoad::Now("empty", LoadMode::SINGLE));
    Step();
    EXPECT_EQ(World::Current().ObjectCount(), objectsBefore) << "nothing stays that nothing names";
    EXPECT_EQ(Resources::CountHeld(), heldBefore);
  }
}

TEST_F(ForgottenBundleTest, WhatIsNamedOutlivesItsBundleWholeAndANewerVersionIsReadAfresh) {
  ShowAndForget(Bundle("kit"));
  // With the copy gone, only the holder's handle still names the kit.
  Scene::FindObject("Room")->DestroyNow();
  const Handle<SceneObject> kit = Get<Maker>("Holder").prefab;
  ASSERT_TRUE(kit);
  // The wheel is named by the kit alone, so keeping it takes following handles from one template
  // into the next.
  const Handle<SceneObject> wheel = kit->GetComponent<Maker>()->prefab;

  // The same name with another child, so that finding the old kit in place of the new file would
  // show.
  const auto newer = ContentBundle::FromBytes(Bundle("kit", "Lid"));
  Resources::Mount(newer);
  const Handle<SceneObject> newKit = Resources::LoadTemplate("kit");
  EXPECT_TRUE(newKit->Find("Lid") && !newKit->Find("Part"));
  Resources::Forget(*newer);
  Resources::Unmount(newer);
  EXPECT_FALSE(newKit) << "nothing names it";
  ASSERT_TRUE(kit && kit->Find("Part"));
  EXPECT_TRUE(wheel) << "what only a named template names is named too";
  SceneObject& copy = Instantiate(*kit);
  EXPECT_TRUE(copy.GetComponent<Maker>()->prefab == wheel && copy.Find("Part"));

  ShowAndForget(Bundle("kit.glb", Cat()));
  const Handle<SceneObject> cat = Get<Maker>("Holder").prefab;
  ASSERT_TRUE(cat);
  // The model's bundle is gone by now, so a new copy must be made from what the handle kept alive.
  EXPECT_TRUE(Instantiate(*cat).Find("**/Tail"));
  EXPECT_TRUE(Scene::FindObject("Room")->Find("**/Tail"));
}

}  // namespace
