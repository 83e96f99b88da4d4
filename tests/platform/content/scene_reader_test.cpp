/*
 * Checks how scene files, templates and bundles become objects. One component with a field of each
 * kind serves as the target, and the tests compare its fields, and where its handles point, with
 * what the JSON says. Faulty input must be refused with a message that names the place, and must
 * leave the world untouched. Other tests cover the steps of a scene load, properties reached
 * through reflection, and what a mounted bundle may add.
 */
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/content/scene_load.h"
#include "platform/geometry/color.h"
#include "platform/reflect/type_of.h"
#include "platform/scene/world.h"
#include "support/make_zip.h"
#include "support/run_test.h"

namespace {

// The files write this member as NULL, without the underscore that keeps it apart from the macro.
enum class Mood { NULL_, HAPPY };
VELTO_ENUM(Mood, NULL_, HAPPY)

struct Recipe : Asset {
  int eggs = 0;
  VELTO_REFLECT(Recipe, Asset, eggs)
};

// Holds records of its own kind, so handles must be found at any depth.
struct Wire {
  Handle<SceneObject> to;
  std::vector<Wire> branches;
  VELTO_RECORD(Wire, to, branches)
};

// The _p methods form properties: _pLevel can be read and set, while _pIsOn has only a getter.
struct Gadget : Component {
  float _pLevel() const { return _level; }
  void _pLevel(float level) { _level = level; }
  bool _pIsOn() const { return _level > 0; }
  // Looks for the last object of the scene, which tells whether all objects existed when this one
  // woke.
  void OnCreated() override { sawLast = static_cast<bool>(Scene::FindObject("Last")); }

  float _level = 0;
  uint8_t small = 0;
  // The default differs from the value in the file, so the test can tell that the field was read.
  Mood mood = Mood::HAPPY;
  Color tint;
  LayerMask mask;
  std::optional<std::string> label;
  Handle<Gadget> partner;
  Wire wire;
  std::shared_ptr<Wire> spare;
  std::shared_ptr<Recipe> recipe;
  bool sawLast = false;

  VELTO_REFLECT(Gadget, Component, _level, small, mood, tint, mask, label, partner, wire, spare, recipe, _pLevel,
                _pIsOn)
};

class SceneReaderTest : public RunTest {
 protected:
  SceneReaderTest() {
    Types::Register<Gadget, Recipe>();
    // The line gives a layer its number, counted from 0. The blank line leaves 1 without a name,
    // and Room is 2.
    content.Write("texts/layers.txt", "Default\n\nRoom\n");
    content.Write("assets/cake.json", R"({"eggs": 3})");
    // The handles cover the ways to point: a child by name, a path from the template's root, the
    // object itself as ".", and with "@" a template, here the one that contains the bulb.
    content.Write("templates/lamp.json", R"({
      "components": {"Gadget": {"level": 1, "partner": "Bulb", "wire": {"branches": [{"to": "/Bulb"}]},
                                "spare": {"to": "."}}},
      "children": [{"name": "Bulb", "components": {"Gadget": {"partner": "@lamp"}}}]})");
  }
};

TEST_F(SceneReaderTest, ReadsEveryKindOfFieldBeforeAnythingWakes) {
  LoadScene(R"([
    // a comment
    {"name": "First", "layer": "Room", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
     "components": {"Gadget": {"_level": 2, "mood": "NULL", "tint": "#FF000080", "mask": ["Room", 0], "label": "",
                               "partner": "/Last:Gadget#2", "recipe": "cake"}},
     "children": [{"name": "Child", "position": [0, 0, 1]}]},
    {"name": "Last", "components": {"Gadget": {"recipe": {"eggs": 1}}, "Gadget#2": {"enabled": false}}}])");

  const Gadget& gadget = Get<Gadget>("First");
  EXPECT_TRUE(gadget.sawLast);
  EXPECT_EQ(gadget._level, 2);
  EXPECT_EQ(gadget.mood, Mood::NULL_);
  EXPECT_EQ(gadget.tint, Color(1, 0, 0, 128 / 255.0f));
  // Room is bit 2 and the number 0 is bit 0, so names and numbers can be mixed in one mask.
  EXPECT_EQ(gadget.mask.bits, 0b101u);
  EXPECT_EQ(gadget.label, "");
  // Only the second gadget on Last is disabled, so this shows that "#2" picked the right one.
  EXPECT_FALSE(gadget.partner->IsEnabled());
  // An asset given by name is the same shared one that Load returns, while Last has its own,
  // written in place: 3 + 1 = 4 eggs.
  EXPECT_EQ(gadget.recipe, Resources::Load<Recipe>("cake"));
  EXPECT_EQ(gadget.recipe->eggs + Get<Gadget>("Last").recipe->eggs, 4);
  // The scale makes the child's z of 1 into 2, the rotation turns that onto x, and 1 + 2 = 3.
  EXPECT_THAT(Scene::FindObject("Child")->Position(), IsNear(Vector3(3, 2, 3)));
  // The child gives no layer of its own and takes that of its parent.
  EXPECT_EQ(Scene::FindObject("/First/Child")->Layer(), 2);
}

TEST_F(SceneReaderTest, CopiesPointIntoThemselvesAndKeepWhatLiesOutside) {
  LoadScene(R"([{"name": "Lamp", "template": "lamp", "components": {"Gadget": {"wire": {"to": "/Plug"}}},
                 "overrides": {"**/Bulb": {"components": {"Gadget": {"level": 7}}}}},
                {"name": "Plug"}])");
  const Gadget& original = Get<Gadget>("Lamp");
  SceneObject& copy = Instantiate(original.Owner(), {1, 0, 0}, Math::IDENTITY);

  const Gadget& gadget = *copy.GetComponent<Gadget>();
  EXPECT_EQ(copy.Name(), "Lamp(Clone)");
  // The scene sets only wire on this gadget, so the level of 1 from the template must remain.
  EXPECT_EQ(gadget._level, 1);
  EXPECT_EQ(gadget.partner, copy.Find("Bulb")->GetComponent<Gadget>());
  EXPECT_EQ(gadget.partner->_level, 7);
  EXPECT_EQ(gadget.wire.branches.at(0).to, copy.Find("Bulb"));
  EXPECT_EQ(gadget.wire.to, Scene::FindObject("Plug"));
  // The record behind a shared pointer must be copied too. If both gadgets shared it, pointing it
  // at the copy would turn the original's handle as well.
  EXPECT_EQ(gadget.spare->to, &copy);
  EXPECT_EQ(original.spare->to, &original.Owner());
  // The override of 7 belongs to the scene's lamp and must not reach the template.
  EXPECT_EQ(Resources::LoadTemplate("lamp")->Find("Bulb")->GetComponent<Gadget>()->_level, 0);
  // A lamp and its bulb, in the original and in the copy, make four.
  EXPECT_EQ(Scene::FindAll<Gadget>().size(), 4u) << "templates are not in the scene";
}

TEST_F(SceneReaderTest, AFaultNamesTheFileAndThePlaceAndChangesNothing) {
  const auto gadget = [](std::string fields) {
    return R"({"objects": [{"name": "A", "components": {"Gadget": {)" + fields + "}}}]}";
  };
  // Each text is paired with a part of the expected message. The case with a NUL gives its length,
  // 15 + 1 + 17 = 33, since the string would otherwise end at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"objects\": [,]}", "line 2"},
      {std::string(1000, '['), "nested too deeply"},
      {std::string("{\"objects\": []}\0{\"objects\": [{}]}", 33), "NUL byte"},
      {R"({"objects": [{"name": "A", "name": "B"}]})", "given twice"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "objects[A].colour: unknown key"},
      {R"({"objects": [{"name": "A", "layer": "Attic"}]})", "unknown layer"},
      {R"({"objects": [{"name": "A", "template": "gone"}]})", "cannot load the template"},
      {R"({"objects": [{"name": "A", "components": {"Gizmo": {}}}]})", "unknown type"},
      {R"({"objects": [{"name": "A", "components": {"Recipe": {}}}]})", "cannot be added"},
      {gadget(R"("volume": 1)"), "objects[A].components.Gadget.volume: Gadget has no such field"},
      {gadget(R"("level": "high")"), "expected a number"},
      {gadget(R"("small": 256)"), "out of range"},
      {gadget(R"("mood": "SAD")"), "no member"},
      {gadget(R"("wire": {"branches": [{"to": "Nowhere"}]})"), "wire.branches[0].to: there is no object"},
  };
  // A single load that succeeds would replace this object, so its survival shows that the file is
  // refused before the old scene is given up.
  const Handle<SceneObject> survivor = SceneObject::Create("Survivor");
  for (const auto& [text, complaint] : cases) {
    content.Write("scenes/bad.json", text);
    EXPECT_FALSE(SceneLoad::Now("bad", LoadMode::SINGLE));
    EXPECT_THAT(TakeErrors(), testing::AllOf(OneWith("scenes/bad.json"), OneWith(complaint)));
  }
  EXPECT_TRUE(survivor);
  // Only the survivor is left, so objects read before the fault was met must not stay behind
  // either.
  EXPECT_EQ(World::Current().ObjectCount(), 1u);
}

TEST_F(SceneReaderTest, ATemplateCannotContainItself) {
  // The doll is its own child, which would never end. A handle to the containing template, as the
  // lamp's bulb has, is allowed.
  content.Write("templates/doll.json", R"({"children": [{"template": "doll"}]})");
  EXPECT_FALSE(Resources::LoadTemplate("doll"));
  EXPECT_THAT(TakeErrors(), OneWith("cannot contain itself"));
}

TEST_F(SceneReaderTest, TheSceneLoadsWithoutAMissingModel) {
  // Unlike a missing template, a missing model does not refuse the scene. The override and the
  // handle that need its Tail come to nothing, and the handle stays empty.
  LoadScene(R"([{"name": "Cat", "template": "cat.glb", "overrides": {"Tail": {"active": false}},
                 "components": {"Gadget": {"wire": {"to": "Tail"}}}}])");
  EXPECT_FALSE(Get<Gadget>("Cat").wire.to);
  EXPECT_THAT(TakeErrors(), OneWith("cat.glb"));
}

TEST_F(SceneReaderTest, ASingleLoadReplacesAllButKeptRootsAndReportsItsProgress) {
  content.Write("scenes/next.json", R"({"objects": [{"name": "New"}]})");
  const Handle<SceneObject> old = SceneObject::Create("Old"), kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();

  const auto load = SceneLoad::Start("next", LoadMode::SINGLE);
  Step();
  // After one step the load is under way, but the old scene is still whole; the second step makes
  // the exchange.
  EXPECT_TRUE(old && load->Progress() > 0 && !load->IsDone() && !Scene::FindObject("New"));
  Step();
  EXPECT_TRUE(!old && kept && load->IsDone() && Scene::FindObject("New"));
  EXPECT_EQ(SceneLoad::CurrentSceneName(), "next");
}

TEST_F(SceneReaderTest, PropertiesAreReachedByName) {
  const Value gadget = Add<Gadget>().Reflect();
  const std::vector<Property>& properties = gadget.GetType()->properties;
  EXPECT_TRUE(properties.at(0).Set(gadget, Value::Of(2.5f)));
  // An int is not converted to the float that the property holds, so the value set before must
  // remain.
  EXPECT_FALSE(properties.at(0).Set(gadget, Value::Of(2)));
  EXPECT_FALSE(properties.at(1).Set(gadget, Value::Of(false)));
  EXPECT_EQ(*properties.at(0).Get(gadget).As<float>(), 2.5f);
  EXPECT_TRUE(*properties.at(1).Get(gadget).As<bool>());
}

TEST_F(SceneReaderTest, ABundleAddsContentButReplacesNone) {
  // An uneven size, so that a buffer grown in steps would most likely end up larger than its
  // content.
  const std::string large(100'003, 'l');
  const auto bundle = ContentBundle::FromBytes(MakeZip({{"scenes/extra.json", R"({"objects": [{"name": "Extra"}]})"},
                                                        {"assets/cake.json", R"({"eggs": 9})"},
                                                        {"texts/large.txt", large}}));
  EXPECT_EQ(bundle->Files().Find("texts/large.txt")->capacity(), large.size()) << "it holds no room to spare";
  Resources::Mount(bundle);
  EXPECT_TRUE(SceneLoad::Now("extra", LoadMode::ADDITIVE));
  // Both the folder and the bundle have a cake, and the folder's 3 eggs win over the bundle's 9.
  EXPECT_EQ(Resources::Load<Recipe>("cake")->eggs, 3);
  Resources::Unmount(bundle);
  EXPECT_FALSE(SceneLoad::Exists("extra"));
  // Unmounting takes away the file, but not the objects already made from it.
  EXPECT_TRUE(Scene::FindObject("Extra"));
}

TEST_F(SceneReaderTest, HostileBundlesAndNamesAreRefused) {
  const std::string sound = MakeZip({{"a.txt", std::string(1000, 'a')}});
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a zip"},
      {sound.substr(0, sound.size() / 2), "not a zip"},
      {MakeZip({{"scenes/../../escape", "x"}}), "outside"},
      {MakeZip({{"/etc/escape", "x"}}), "outside"},
      {MakeZip({{"bomb", std::string(ContentBundle::MOST_BYTES + 1, '\0')}}), "too large"},
  };
  for (const auto& [bytes, complaint] : cases) {
    std::string problem;
    EXPECT_FALSE(ContentBundle::FromBytes(bytes, &problem));
    EXPECT_THAT(problem, testing::HasSubstr(complaint));
  }
  // The path leads to a file that exists, but names with ".." are refused all the same.
  EXPECT_FALSE(Resources::ReadFile("texts/../assets/cake.json"));
}

}  // namespace
