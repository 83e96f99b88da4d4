/*
 * Writes small JSON documents of blueprints, each with a parent name and typed properties, and
 * checks what the manager and a behaviour make of them. The helpers build the text and a lookup
 * through the manager loads it, so a test writes its document before a lookup that should succeed.
 * Blueprints handed out belong to one tree: an edit through one shows in relatives fetched
 * earlier.
 */
#include "platform/reflect/type_of.h"
#include "platform/render/texture.h"
#include "platform/text/text.h"
#include "save/blueprints/blueprint_manager.h"
#include "save/blueprints/data_blueprint_behaviour.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace DataBlueprints;
using namespace DataBlueprints::BlueprintManager;

namespace {

// The reflected members bear the names of the document's properties, which is how a value finds
// its member. speed is an int while the document holds a Float of 1.5, so that value does not fit
// and the 0 stays.
struct Steed : DataBlueprintBehaviour {
  int legs = 0;
  int speed = 0;
  std::string call;
  Handle<SceneObject> saddle;
  std::shared_ptr<Texture> coat;

  VELTO_REFLECT(Steed, DataBlueprintBehaviour, legs, speed, call, saddle, coat)
};

// The value goes in as raw JSON: text must bring its own quotes, while null and numbers go in
// bare. The name serves as the member name too.
std::string Record(std::string_view name, std::string_view type, std::string_view value) {
  return Format(R"({{"name": "{0}", "description": "", "objectMemberName": "{0}", "type": "{1}", "value": {2}}})", name,
                type, value);
}

// Keeps the order of the vector, on which the tests of siblings and lists rely. An empty parent
// makes a root.
std::string Blueprints(std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> blueprints) {
  std::vector<std::string> members;
  for (const auto& [name, parent, properties] : blueprints) {
    members.push_back(
        Format(R"("{}": {{"parentBlueprint": "{}", "properties": [{}]}})", name, parent, Text::Join(properties, ",")));
  }
  return "{" + Text::Join(members, ",") + "}";
}

std::vector<std::string> Names(const auto& list) {
  std::vector<std::string> names;
  for (const auto& item : list) names.push_back(item->_name);
  return names;
}

class BlueprintsTest : public RunTest {
 protected:
  static constexpr const char* DOCUMENT = "texts/DataBlueprints.json";

  void WriteStable() {
    content.Write("templates/saddle.json", "{}");
    UseShippedFile("pictures/white.png");
    // Horse gives the type of call as the text 3, and its Neigh still arrives as a string. Pony's
    // null coat is a value of its own, not a gap to inherit through.
    content.Write(
        DOCUMENT,
        Blueprints({
            {"Animal",
             "",
             {Record("legs", "Float", "4"), Record("call", "String", R"("...")"), Record("speed", "Float", "1.5")}},
            {"Horse",
             "Animal",
             {Record("saddle", "Prefab", R"("saddle")"), Record("call", "3", R"("Neigh")"),
              Record("coat", "Texture", R"("white")")}},
            {"Pony", "Horse", {Record("call", "String", R"("Whinny")"), Record("coat", "Texture", "null")}},
            {"Cat", "Animal", {}},
        }));
  }
};

TEST_F(BlueprintsTest, InheritsWhatItDoesNotDefine) {
  WriteStable();
  const auto horse = GetBlueprint("Horse"), pony = GetBlueprint("Pony");
  // Inherited properties come first, without those that a nearer blueprint overrides: Animal's
  // call gives way to Horse's, which leaves five. With true the overridden one stays too, which
  // makes six.
  EXPECT_THAT(Names(horse->GetAllProperties()), ElementsAre("legs", "speed", "saddle", "call", "coat"));
  EXPECT_THAT(Names(horse->GetAllProperties(true)), ElementsAre("legs", "call", "speed", "saddle", "call", "coat"));
  EXPECT_EQ(pony->GetInheritancePath(), "Animal/Horse/Pony");
  EXPECT_EQ(pony->GetRootPropertyOwner("call")->_name, "Animal");
  EXPECT_EQ(horse->GetNextSibling()->_name, "Cat");
  EXPECT_EQ(pony->GetNextSibling(), nullptr);
  EXPECT_FALSE(horse->HasBlueprintAsAncestor(pony));

  EXPECT_EQ(pony->GetString("call"), "Whinny");
  EXPECT_EQ(pony->GetInt("legs"), 4);
  EXPECT_EQ(pony->GetFloat("legs"), DataBlueprint::INVALID_FLOAT);
  EXPECT_EQ(pony->GetInt("speed"), DataBlueprint::INVALID_INT);
  EXPECT_EQ(pony->GetString("missing"), "INVALID");
}

TEST_F(BlueprintsTest, ABehaviourTakesTheValuesThatFitAtItsChosenMoment) {
  WriteStable();
  Types::Register<Steed>();
  // AWAKE has taken its values once the scene is loaded, START takes them in the first step, and
  // C, without a moment, keeps its defaults.
  LoadScene(R"([{"name": "A", "components": {"Steed": {"blueprintName": "Horse", "initialisationType": "AWAKE"}}},
                {"name": "B", "components": {"Steed": {"blueprintName": "Horse", "initialisationType": "START"}}},
                {"name": "C", "components": {"Steed": {"blueprintName": "Horse"}}}])");
  Steed& steed = Get<Steed>("A");
  EXPECT_EQ(steed.call, "Neigh");
  EXPECT_EQ(steed.speed, 0);
  EXPECT_EQ(steed.saddle->Name(), "saddle");
  EXPECT_EQ(steed.coat->Name(), "white");
  EXPECT_FALSE(HasAllPropertiesOfBlueprint(steed.Reflect(), steed._pBlueprint()));
  EXPECT_EQ(Get<Steed>("B").legs, 0);
  Step();
  EXPECT_EQ(Get<Steed>("B").legs, 4);
  EXPECT_EQ(Get<Steed>("C").legs, 0);

  steed._pBlueprintName("Pony");
  // An unknown name is reported and leaves Pony chosen, as the values after Initialise show.
  steed._pBlueprintName("Unicorn");
  EXPECT_THAT(TakeErrors(), ElementsAre("Blueprint \"Unicorn\" not found!"));
  steed.Initialise();
  EXPECT_EQ(steed.call, "Whinny");
  EXPECT_EQ(steed.coat, nullptr);
}

TEST_F(BlueprintsTest, EditsReachTheRightRelatives) {
  WriteStable();
  const auto animal = GetBlueprint("Animal"), pony = GetBlueprint("Pony"), cat = GetBlueprint("Cat");
  animal->DeleteProperty(animal->_properties[0], EDeletePropertyType::MoveToChildren);
  EXPECT_EQ(cat->GetPropertiesInfo(), "Properties:\n• legs: 4");
  animal->GetProperty("call")->_objectMemberName = "voice";
  animal->UpdateChildrensOverridingProperties();
  EXPECT_EQ(pony->GetPropertyByObjectMemberName("voice", false), pony->_properties[0]);

  cat->CopyProperties(*pony);
  EXPECT_EQ(cat->GetProperty("coat")->_valueType, DataBlueprintProperty::ValueType::Texture);
  animal->DeleteProperty("call", EDeletePropertyType::All);
  // Cat got its coat from the copy, and it is renamed. Pony's overrides the one in Horse and keeps
  // its name.
  animal->SetNameOfPropertyInChildren(nullptr, "coat", "fur");
  EXPECT_THAT(Names(cat->_properties), ElementsAre("legs", "fur"));
  EXPECT_THAT(Names(pony->_properties), ElementsAre("coat"));

  animal->SetNameRecursively("Beast");
  EXPECT_EQ(pony->GetInheritancePath(), "Beast/Horse/Pony");
  // With false the children stay and become roots. Horse then stands first in the list, and
  // deleting it with true takes Pony along.
  DeleteBlueprint("Beast", false);
  EXPECT_EQ(cat->_parentBlueprintName, "");
  DeleteBlueprint(_pBlueprints()->front()->_name, true);
  EXPECT_THAT(Names(*_pBlueprints()), ElementsAre("Cat"));
  DeleteBlueprint(pony, false);
  EXPECT_THAT(TakeErrors(), OneWith("\"Pony\" - does not exist"));
}

TEST_F(BlueprintsTest, NewNamesFollowTheHighest) {
  content.Write(DOCUMENT, "");
  const auto first = AddBlueprint(std::nullopt, "");
  EXPECT_EQ(first->_name, "New Blueprint");
  EXPECT_EQ(_pNextNewBlueprintName(), "New Blueprint 2");
  EXPECT_EQ(first->GetNextNewPropertyName(), "Property");
  EXPECT_EQ(GetNextDuplicatedNewBlueprintName("X."), "X. (1)");

  // The first name ends in INT32_MAX, so the next number needs more than 32 bits. X.(4) counts
  // even in mid-name and without a space, which gives 5. The others must not count: XY (9) would
  // if the dot were read as a pattern, and the last two lack a bracket or a number.
  for (const char* name : {"New Blueprint 2147483647", "New Blueprints", "X. X.(4) b", "XY (9)", "X. (8", "X. ()"}) {
    AddBlueprint(name, "");
  }
  EXPECT_EQ(_pNextNewBlueprintName(), "New Blueprint 2147483648");
  EXPECT_EQ(GetNextDuplicatedNewBlueprintName("X."), "X. (5)");
}

TEST_F(BlueprintsTest, ParentsThatLoopEndWhereTheyRepeat) {
  content.Write(DOCUMENT, Blueprints({{"A", "B", {Record("a", "Int", "1")}}, {"B", "A", {}}, {"C", "B", {}}}));
  // From C the walk goes up to B and A and ends there, because A's parent B was already met.
  EXPECT_EQ(GetBlueprint("C")->GetInheritancePath(), "A/B/C");
  EXPECT_EQ(GetBlueprint("A")->GetProperty("missing"), nullptr);
  // The property belongs to A, which is B's child as well as its parent, so a deletion going down
  // from B reaches it.
  GetBlueprint("B")->DeleteProperty("a", EDeletePropertyType::All);
  EXPECT_THAT(GetBlueprint("C")->GetAllProperties(), IsEmpty());
  DeleteBlueprint("A", true);
  EXPECT_THAT(*_pBlueprints(), IsEmpty());
}

// Six faults make six errors: the number under Broken, the 7, the empty object, the type Colour,
// an Int beyond 32 bits and a Prefab that is not text.
TEST_F(BlueprintsTest, ADamagedDocumentCostsNoSoundEntry) {
  std::string document = Blueprints({{"A",
                                      "",
                                      {"7", "{}", Record("a", "Colour", "1"), Record("b", "Int", "5000000000"),
                                       Record("c", "Prefab", "1"), Record("sound", "Bool", "true")}}});
  content.Write(DOCUMENT, document.insert(1, R"("Broken": 3, )"));
  EXPECT_THAT(Names(*_pBlueprints()), ElementsAre("A"));
  EXPECT_THAT(Names(GetBlueprint("A")->_properties), ElementsAre("sound"));
  EXPECT_EQ(TakeErrors().size(), 6u);
}

// A failed load is not remembered: both uses try and report, and the first lookup after the
// document exists succeeds.
TEST_F(BlueprintsTest, WithoutADocumentEveryUseTriesAgain) {
  EXPECT_EQ(_pBlueprints(), nullptr);
  AddBlueprint("A", "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't load"), HasSubstr("Couldn't load")));
  WriteStable();
  EXPECT_NE(GetBlueprint("Cat"), nullptr);
}

}  // namespace
