/*
 * Checks how JSON is read into targets and how a schema decides what is written from sources.
 * Recorder stands at the receiving end and turns each callback into a line of text, so a test can
 * compare the whole walk. PathSource stands at the giving end and answers with the path it was
 * asked for, so the JSON written shows which path filled each place. Both can pass a sub-tree to
 * another object or refuse it with null. The tests with schema files load them through ConfigTest,
 * and faults in a schema are checked through the warnings they leave.
 */
#include "core/data/config/config_files.h"
#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "support/run_test.h"

namespace {

using ConfigData::Path;
using Extensions::LoadJson;
using Extensions::SafeToJson;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Notes each call behind its name, and hands over the paths in `others`.
struct Recorder : ConfigData::TargetBase {
  Recorder(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

  void Note(std::string_view what, const Path& path) {
    calls.push_back(Format("{} {} {}", name, what, path._pFullPath()));
  }
  void SetConfigValue(const Path& path, const JsonNode& value) override { Note("=" + value.ToString(), path); }
  void SetConfigArrayLength(const Path& path, int length) override { Note(Format("#{}", length), path); }
  void BeginConfigRead(const Path& path) override { Note("begin", path); }
  void EndConfigRead(const Path& path) override { Note("end", path); }
  // A path listed with null refuses that sub-tree, which differs from a path not listed at all,
  // where this recorder carries on itself.
  ITarget* GetConfigTarget(const Path& path) override {
    return others.contains(path._pFullPath()) ? others[path._pFullPath()] : this;
  }

  std::string name;
  // Shared by the recorders of one test, so that the order of calls between them can be seen too.
  std::vector<std::string>& calls;
  std::map<std::string, ITarget*> others;
};

// Every value is its own path, and every array has three elements.
struct PathSource : ConfigData::SourceBase {
  JsonNode GetConfigValue(const Path& path) override {
    // The null stands for an element without a value, which the writer is expected to leave out of
    // the array.
    return path._pFullPath() == "holed[1]" ? nullptr : JsonNode(path._pFullPath());
  }
  int GetConfigArrayLength(const Path&) override { return 3; }
  ISource* GetConfigSource(const Path& path) override {
    return others.contains(path._pFullPath()) ? others[path._pFullPath()] : this;
  }

  std::map<std::string, ISource*> others;
};

class ConfigTest : public RunTest {
 protected:
  // In a new run, since resources are read once.
  ConfigFiles& LoadSchemas(std::string_view main, std::string_view part = R"({"type": "string"})") {
    // Both files must be written before Restart, or the new run would read the earlier schemas.
    // The null in subSchemas checks that an empty entry does no harm.
    content.Write("texts/Main.json", main);
    content.Write("texts/Part.json", part);
    Restart();
    LoadScene(
        R"([{"name": "Files", "components": {"ConfigFiles": {"mainSchema": "Main", "subSchemas": [null, "Part"]}}}])");
    ConfigFiles& files = Get<ConfigFiles>("Files");
    files.Initialise();
    return files;
  }

  PathSource source;
};

TEST_F(ConfigTest, ReadingWalksDepthFirstAndHandsOverSubTrees) {
  std::vector<std::string> calls;
  Recorder top("T", calls), element("E", calls);
  // The null for the empty path checks that the root is read without asking for another target:
  // were it asked for, nothing below it would be noted.
  top.others = {{"movies[0]", &element}, {"skipped", nullptr}, {"", nullptr}};
  ConfigData::ReadConfig(top, LoadJson(R"({"movies": [{"name": "a"}], "skipped": {"x": 1}, "5": {}})"));
  // The element gets paths counted from itself, so it notes "name" and not "movies[0].name", while
  // its begin and end lie inside those of the first target. The skipped object still gets begin
  // and end, but its x is never handed over. The key "5" shows up as the index [5].
  EXPECT_THAT(calls,
              ElementsAreArray({"T begin ", "T begin movies", "T #1 movies", "T begin movies[0]", "E begin ",
                                "E begin name", "E =a name", "E end name", "E end ", "T end movies[0]", "T end movies",
                                "T begin skipped", "T end skipped", "T begin [5]", "T end [5]", "T end "}));
}

TEST_F(ConfigTest, PunctuationInAKeyLeavesLaterPathsAlone) {
  std::vector<std::string> calls;
  Recorder target("T", calls);
  ConfigData::ReadConfig(target, LoadJson(R"({"top": {"a.b": 1, "c]": 2, "last": 3}})"));
  // Leaving a key has to remove all of it. If the path were cut back at its last dot, "top.a.b"
  // would become "top.a" and the next value would land under "top.a.c]".
  EXPECT_THAT(calls, testing::IsSupersetOf({"T =2 top.c]", "T =3 top.last", "T end top"}));
}

TEST_F(ConfigTest, TypedReadersConvertOrSayWhyNot) {
  // Both callbacks add to the same text, so a reader that called both, or neither, would not match
  // the expected outcome.
  const auto read = [](auto reader, const JsonNode& node) {
    std::string outcome;
    reader(
        node, [&](auto value) { outcome += Format("{}", value); }, [&](const std::string& why) { outcome += why; });
    return outcome;
  };
  using namespace ConfigData;
  // Int and Double both pass as a float, but a Long does not, and ReadInt refuses even 4.0. Text
  // for a bool may have spaces and capitals, while an enum name must match in case.
  const std::pair<std::string, std::string> cases[] = {
      {read(ReadFloat, JsonNode(3)), "3"},
      {read(ReadFloat, JsonNode(0.25)), "0.25"},
      {read(ReadFloat, JsonNode("2.5")), "2.5"},
      {read(ReadFloat, JsonNode("abc")), "string cannot be parsed"},
      {read(ReadFloat, JsonNode(int64_t{3})), "unexpected type: Long"},
      {read(ReadInt, JsonNode("-4")), "-4"},
      {read(ReadInt, JsonNode(4.0)), "unexpected type: Double"},
      {read(ReadBool, JsonNode(" TRUE ")), "True"},
      {read(ReadBool, JsonNode(false)), "False"},
      {read(ReadString, JsonNode(1)), "unexpected type: Int"},
      {read(ReadString, nullptr), "null valueData"},
      {read(ReadEnum<JsonType>, JsonNode("Long")), "Long"},
      {read(ReadEnum<JsonType>, JsonNode("long")), "string cannot be parsed"},
  };
  for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome, expected);
  // With no callback for the value, a reader must stay silent about the failure as well, though
  // "abc" is no number.
  ReadInt(JsonNode("abc"), nullptr, [](const std::string&) { FAIL(); });
}

TEST_F(ConfigTest, TheSchemaShapesWhatIsWritten) {
  const ConfigFiles& files = LoadSchemas(R"({"allOf": [
      {"type": "object", "properties": {"a": {"$ref": "part"}, "b": {"$ref": "PART"}, "hidden": {"type": "object"}}},
      {"type": "object", "properties": {
          "holed": {"type": "array", "items": {"type": "integer"}},
          "bare": {"type": "array"},
          "first": {"oneOf": [{"type": "string"}, {"type": "never reached"}]},
          "other": {"type": "object", "properties": {"x": {"type": "number", "default": 1.0}}}}}]})");
  PathSource other;
  source.others = {{"hidden", nullptr}, {"other", &other}};
  // The objects under allOf are merged into one, and "part" and "PART" both find Part. The array
  // loses its null element, so holed[2] follows holed[0], and an array without items is written
  // empty. The second source answers "x" and not "other.x", since its paths start at itself.
  EXPECT_EQ(SafeToJson(ConfigData::WriteConfig(source, files)),
            R"({"a":"a","b":"b","holed":["holed[0]","holed[2]"],"bare":[],"first":"first","other":{"x":"x"}})");
  // The invalid second choice of oneOf gives no warning because the first one is taken.
  EXPECT_THAT(TakeWarnings(), ElementsAre());
}

TEST_F(ConfigTest, AFaultyPartOfASchemaIsWarnedAboutAndLeftOut) {
  // The default 1 is an Int and is refused for a number, where the test above has 1.0.
  const std::pair<std::string, std::string> cases[] = {
      {"5", "Bad schema"},
      {R"({"$ref": "Part"})", "Bad schema"},
      {R"({"$ref": "absent"})", "Failed to find sub-schema: absent"},
      {R"({"type": 1})", "No type in schema"},
      {R"({"type": "Integer"})", "Bad type 'Integer' in schema"},
      {R"({"type": "number", "default": 1})", "Bad default type 'Int' in schema"},
      {R"({"type": "object", "default": {}})", "Bad default type 'None' in schema"},
  };
  for (const auto& [schema, warning] : cases) {
    // Part refers to itself here, so a reference to it must end in a warning and not in endless
    // recursion.
    const ConfigFiles& files =
        LoadSchemas(R"({"type": "object", "properties": {"bad": )" + schema + R"(, "good": {"type": "string"}}})",
                    R"({"anyOf": [{"$ref": "Part"}]})");
    EXPECT_EQ(SafeToJson(ConfigData::WriteConfig(source, files)), R"({"good":"good"})");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[ConfigData:bad] " + warning));
  }

  Path root;
  const JsonNode mixed = LoadJson(R"({"allOf": [{"type": "object"}, {"type": "string"}, {"$ref": "Part"}]})");
  // The object comes first and is kept: the string cannot be merged into it, and the reference has
  // no sub-schemas to be looked up in.
  EXPECT_EQ(SafeToJson(ConfigData::WriteConfigData(source, root, mixed, nullptr)), "{}");
  EXPECT_THAT(TakeWarnings(), ElementsAre("[ConfigData:] Can't merge data", "[ConfigData:] No sub-schemas"));
}

TEST_F(ConfigTest, ASchemaThatHoldsItselfEndsWithTheSourceOrIsGivenUp) {
  const ConfigFiles& files =
      LoadSchemas(R"({"type": "object", "properties": {"l": {"$ref": "main"}, "r": {"$ref": "main"}}})");
  // This source has an answer for every path, so nothing but the writer's own limit ends the
  // recursion, and the whole result is given up.
  EXPECT_FALSE(ConfigData::WriteConfig(source, files));
  EXPECT_THAT(TakeWarnings(), OneWith("Bad schema"));

  // Now each branch meets a null: r and l.r are left out, and l.l loses both its members and stays
  // as an empty object.
  source.others = {{"r", nullptr}, {"l.r", nullptr}, {"l.l.l", nullptr}, {"l.l.r", nullptr}};
  EXPECT_EQ(SafeToJson(ConfigData::WriteConfig(source, files)), R"({"l":{"l":{}}})");
}

TEST_F(ConfigTest, BundlingRecordsEachReferenceOnce) {
  const ConfigFiles& files = LoadSchemas(R"({"allOf": [{"$ref": "Part"}, {"$ref": "absent"}]})", R"({"$ref": "Main"})");
  const JsonNode bundle = ConfigData::ConcatSchema(files);
  using Member = JsonNode::Member;
  EXPECT_EQ(bundle.Find("schema"), files._pMainSchemaData());
  // The order is that of first meeting: Part, then Main from inside Part, then absent. Main leads
  // back to Part, which is not recorded again, so the circle ends. A reference that finds nothing
  // is kept with null.
  EXPECT_THAT(bundle.Find("refs").Members(),
              ElementsAre(Member("Part", files.FindSchemaData("part")), Member("Main", files._pMainSchemaData()),
                          Member("absent", nullptr)));
}

}  // namespace
