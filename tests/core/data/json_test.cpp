/*
 * Covers the JSON tree from parsing through look-ups, paths, merging and removal to writing, along
 * with the comma-separated text helper. Many checks load a text, change the tree and compare its
 * compact form, so parser and writer are tested against each other. Writing goes through one
 * shared writer that BeginJson opens and EndJson closes; while it is open nobody else can write,
 * and a failure must not leave it open. Nodes act as references: two names can lead to the same
 * node, and a change through one shows through the other.
 */
#include "core/data/comma_text.h"
#include "core/data/json/json_access.h"
#include "core/data/json/json_editing.h"
#include "core/data/json/json_mapper_lite.h"
#include "core/data/json/json_writing.h"
#include "platform/base/error.h"
#include "platform/reflect/type.h"
#include "support/run_test.h"

namespace {

using namespace Extensions;
using testing::ElementsAre;

class JsonTest : public RunTest {
 protected:
  // Messages from the writer are gathered in problems instead of being logged. A failed write
  // gives an empty text.
  std::string Compact(const JsonNode& node) {
    return SafeToJson(node, [this](const std::string& message) { problems.push_back(message); });
  }

  std::vector<std::string> problems;
};

TEST_F(JsonTest, TextsBecomeTreesByTheBuildersRules) {
  // A repeated key keeps its first place but takes the last value. A null member becomes the text
  // Null, while a null array element is dropped. 1e2 stays a double and is written as 100.0.
  // Control characters remain escaped, é does not, and a byte order mark or a comment is skipped.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"z":1,"a":2,"z":3})", R"({"z":3,"a":2})"},
      {R"({"a":null,"b":[1,null,[[],true]]})", R"({"a":"Null","b":[1,[[],true]]})"},
      {R"([{"a":2.0,"b":1e2,"c":-0.25,"d":1E30}])", R"([{"a":2.0,"b":100.0,"c":-0.25,"d":1E+30}])"},
      {R"({"a":-9223372036854775808})", R"({"a":-9223372036854775808})"},
      {R"({"a\"":"\u00e9\n\u0001\\"})", R"({"a\"":"é\n\u0001\\"})"},
      {"\xEF\xBB\xBF{\"a\": /* why */ []}", R"({"a":[]})"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Compact(LoadJson(text)), written);
  // These give an empty node without a message, even [1,2]. A scalar root below gives an empty
  // node too, but logs an error.
  for (const char* empty : {"", "{}", "[]", "[1,2]", "[{},{}]"}) EXPECT_FALSE(LoadJson(empty)) << empty;
  EXPECT_THAT(TakeMessages(), ElementsAre());

  for (const char* scalar : {"5", "null", "\"a\""}) {
    EXPECT_FALSE(LoadJson(scalar));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unexpected Token when reading JSONData"));
  }
}

TEST_F(JsonTest, MalformedAndHostileTextsRaise) {
  // The innermost object counts as one level, so depth - 1 brackets go around it.
  const auto nested = [](int depth) {
    return std::string(depth - 1, '[') + R"({"a":1})" + std::string(depth - 1, ']');
  };
  // Beside broken syntax these hold integers one step outside the 64-bit range, a double that
  // overflows, a byte that is not UTF-8, and nesting past the limit. The last has a zero byte
  // between two documents; the length 15 is 7 + 1 + 7, without which the text would end at that
  // byte.
  const std::string cases[] = {R"({"a":1)",
                               R"({"a":1} x)",
                               R"({"a":9223372036854775808})",
                               R"({"a":-9223372036854775809})",
                               R"({"a":1e999})",
                               "{\"a\":\"\xFF\"}",
                               nested(JsonMapperLite::MAX_DEPTH + 1),
                               std::string(1'000'000, '['),
                               std::string("{\"a\":1}\0{\"b\":2}", 15)};
  for (const std::string& text : cases) EXPECT_THROW(LoadJson(text), Error) << text.substr(0, 40);
  EXPECT_EQ(Compact(LoadJson(nested(JsonMapperLite::MAX_DEPTH))), nested(JsonMapperLite::MAX_DEPTH));

  EXPECT_FALSE(LoadJsonOrLog("{"));
  EXPECT_THAT(TakeErrors(), OneWith("Invalid JSON"));
}

TEST_F(JsonTest, LookUpsMatchTheTypeExactly) {
  const JsonNode root = LoadJson(R"({"int":2147483647,"long":2147483648,"double":2.0,"text":"true","flag":false})");
  EXPECT_EQ(TryGetInt(root, "int", 7), 2147483647);
  // 2147483648 is one more than an int holds, so it is stored as a long and the default comes back
  // instead of a cut value.
  EXPECT_EQ(TryGetInt(root, "long", 7), 7);
  EXPECT_EQ(TryGetInt(root, "double", 7), 7);
  EXPECT_EQ(TryGetDouble(root, "int", 0.5), 0.5);
  EXPECT_EQ(TryGetDouble(root, "double", 0.5), 2.0);
  EXPECT_FALSE(TryGetBool(root, "text", false));
  // The default is the opposite of the stored value, so the answer must come from the tree.
  EXPECT_FALSE(TryGetBool(root, "flag", true));
  EXPECT_EQ(TryGetString(root, "text"), "true");
  EXPECT_EQ(TryGetString(root, "flag"), std::nullopt);
  EXPECT_EQ(TryGetString(nullptr, "text", "default"), "default");
  // Reading a node directly as the wrong type raises, where the Try functions give the default.
  EXPECT_THROW(root.Find("int").AsDouble(), Error);
  EXPECT_THROW(root.Find("absent").AsString(), Error);

  EXPECT_EQ(*GetValue(root.Find("double"), true).As<float>(), 2.0f);
  EXPECT_EQ(*GetValue(root, true).As<JsonNode>(), root);
  EXPECT_TRUE(GetSystemType(root.Find("long"), false)->Is<int64_t>());
  EXPECT_FALSE(GetValue(JsonNode::NewNone(), false));

  // Unlike TryGetString, this turns a bool into text.
  EXPECT_EQ(Utils::tryParseJson("flag", root), "False");
  // An object without the key, a node that is no object and an empty node all end in the same
  // message and no value.
  for (const JsonNode& without : {root, root.Find("int"), JsonNode()}) {
    EXPECT_EQ(Utils::tryParseJson("x", without), std::nullopt);
    EXPECT_THAT(TakeMessages(), OneWith("Utils:  Exception caught while getting element [x]. Error ["));
  }
}

TEST_F(JsonTest, PathsLeadThroughObjectsOnly) {
  const JsonNode root = LoadJson(R"({"a":{"b":{"c":1},"":{"b":2}},"list":[1]})");
  EXPECT_EQ(JsonAtPath(root, "a.b/c"), root.Find("a").Find("b").Find("c"));
  // Two separators in a row stand for an empty key between them, so this goes through a, the empty
  // name and b.
  EXPECT_EQ(JsonAtPath(root, "a..b").AsInt(), 2);
  EXPECT_FALSE(JsonAtPath(root, ""));
  EXPECT_FALSE(JsonAtPath(root, "x.y"));
  // A list cannot be entered by a path, and that raises, whereas an unknown name only gives an
  // empty node.
  EXPECT_THROW(JsonAtPath(root, "list.0"), Error);
  EXPECT_THROW(root.Find("list").At(1), Error);
}

TEST_F(JsonTest, AnEmptyObjectCannotBeWrittenCompactlyUntilLookedInto) {
  const JsonNode root = LoadJson(R"({"a":{},"b":[1,[]]})");
  // The parsed {} has no kind yet, as the None in the debug text shows. The compact writer refuses
  // such a node and the pretty one writes it as {}.
  EXPECT_EQ(Compact(root), "");
  EXPECT_THAT(problems, ElementsAre("Invalid JsonNode", "Failed to write json"));
  EXPECT_EQ(PrettyPrint(root), "{\n\t\"a\" : {},\n\t\"b\" : [\n\t\t1,\n\t\t[]\n\t]\n}");
  EXPECT_EQ(ToDebug(root, "T"), "T:\n        Object\n          None\n         Array\n           Int\n         Array\n");

  // The failed look-up has a lasting effect: it settles the node as an object, so the compact
  // writer now accepts the same tree.
  EXPECT_FALSE(JsonAtPath(root, "a.x"));
  EXPECT_EQ(Compact(root), R"({"a":{},"b":[1,[]]})");
}

// A double is written as a number, but a float and NaN become quoted texts. The byte that is not
// UTF-8 is written as the replacement character.
TEST_F(JsonTest, TheSharedWriterWritesEachKindOfValue) {
  const Handle<JsonWriter> writer = BeginJson(true, true);
  WriteValue(*writer, "literal", "a\xFF");
  WriteValue(*writer, "flag", true);
  WriteValue(*writer, "huge", UINT64_MAX);
  WriteValue(*writer, "double", 2.0);
  WriteValue(*writer, "nan", std::nan(""));
  WriteValue(*writer, "float", 0.5f);
  WriteValue(*writer, "none", std::optional<std::string>());
  WriteArray(*writer, "flags", std::vector{true, false});
  EXPECT_EQ(EndJson(), R"({"literal":"a�","flag":true,"huge":18446744073709551615,"double":2.0,"nan":"NaN",)"
                       R"("float":"0.5","none":null,"flags":[true,false]})");
  // EndJson destroys the writer, so the handle held here turns empty and a second EndJson has
  // nothing to close.
  EXPECT_FALSE(writer);
  EXPECT_EQ(EndJson(), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre("EndJson: need to BeginJson() first!"));
}

TEST_F(JsonTest, TheSharedWriterServesOneCallerAndIsNeverLeftOpen) {
  // The parser drops nulls from arrays, so the hole must be added by hand.
  const JsonNode holed = JsonNode::NewArray();
  holed.Add(nullptr);

  const Handle<JsonWriter> writer = BeginJson(true, true);
  // The writer is already taken, so this fails before the hole is even reached. The outer writer
  // stays open and usable.
  EXPECT_EQ(Compact(holed), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("BeginJson: need to EndJson() first!"));
  // Inside an object a value needs a name first, and an array end has no array to close.
  EXPECT_THROW(writer->Write(1), Error);
  EXPECT_THROW(writer->WriteArrayEnd(), Error);
  writer->WritePropertyName("unfinished");
  // A name without its value makes EndJson raise, but the writer must be released all the same, or
  // the next calls could not begin.
  EXPECT_THROW(EndJson(), Error);

  // Here the handler itself throws in the middle of writing. The Compact call after it reports the
  // null element and not a taken writer, which proves that the writer was given back.
  EXPECT_THROW(SafeToJson(holed, [](const std::string& message) { throw Error(message); }), Error);
  EXPECT_EQ(Compact(holed), "");
  EXPECT_THAT(problems, ElementsAre("Cannot write json", "Null array element", "Failed to write json"));
}

TEST_F(JsonTest, MergingCopiesWhileAddingChildrenShares) {
  const JsonNode a = LoadJson(R"({"o":{"x":1},"list":[1],"n":{"y":1}})");
  const JsonNode b = LoadJson(R"({"list":[2],"o":{"y":2},"n":3,"new":{"z":[]}})");
  // Objects are merged member by member. Lists are replaced, not joined, and a value of another
  // kind, such as 3 over n, wins outright.
  const std::string merged = R"({"o":{"x":1,"y":2},"list":[2],"n":3,"new":{"z":[]}})";
  EXPECT_EQ(Compact(MergeJsonObjects(a, b)), merged);
  EXPECT_EQ(Compact(a), R"({"o":{"x":1},"list":[1],"n":{"y":1}})");
  EXPECT_EQ(Compact(MergeJsonObjects(nullptr, JsonNode(1))), "{}");
  EXPECT_FALSE(MergeJsonObjectChildren(a, b.Find("list")));

  EXPECT_TRUE(MergeJsonObjectChildren(a, b));
  EXPECT_TRUE(MergeJsonObjectChildren(a, a));
  // Changing b after the merge must not show in a, which holds copies.
  JsonAtPath(b, "new.z").Add("later");
  EXPECT_EQ(Compact(a), merged);

  // In contrast to merging, this puts b's own node into a.
  AddChildren(a, b);
  EXPECT_EQ(a.Find("new"), b.Find("new"));
}

TEST_F(JsonTest, AWideObjectFindsEachMemberInItsPlaceAsItGrowsAndShrinks) {
  const JsonNode object = JsonNode::NewObject();
  std::vector<std::string> expected;
  // Compares the keys in order, then asks for 0 to 299, so that look-ups of names never added or
  // since removed are tested too.
  const auto check = [&] {
    std::vector<std::string> keys;
    for (const auto& [key, member] : object.Members()) keys.push_back(key);
    ASSERT_EQ(keys, expected);
    for (int i = 0; i < 300; ++i) {
      const std::string key = ToText(i);
      EXPECT_EQ(object.Has(key), std::ranges::count(expected, key) == 1) << key;
    }
  };

  for (int i = 0; i < 200; ++i) {
    object.Set(ToText(i), i);
    expected.push_back(ToText(i));
  }
  // Overwriting keeps the member in its place, so expected is left alone.
  object.Set("7", "again");
  check();
  EXPECT_EQ(object.Find("7").AsString(), "again");

  // Takes out 67 members spread over the whole object. Setting 0 again then puts it at the end,
  // not in its old place.
  for (int i = 0; i < 200; i += 3) object.Remove(ToText(i));
  std::erase_if(expected, [](const std::string& key) { return std::stoi(key) % 3 == 0; });
  object.Set("0", 0);
  expected.push_back("0");
  check();
  EXPECT_EQ(object.Find("199").AsInt(), 199);

  // Shrinks from the front to 197, 199 and 0, then adds one more, so that look-ups are checked
  // when few members are left.
  while (expected.size() > 3) {
    object.Remove(expected.front());
    expected.erase(expected.begin());
  }
  object.Set("250", 250);
  expected.push_back("250");
  check();
}

TEST_F(JsonTest, RemovingAChildGoesByIdentity) {
  const JsonNode root = LoadJson(R"({"a":1,"b":1,"c":1,"list":[1,1,2]})");
  const JsonNode list = root.Find("list");
  // An equal value in another node removes nothing, and passing b's node leaves a and c alone
  // although they hold the same number.
  TryRemove(root, JsonNode(1));
  TryRemove(root, root.Find("b"));
  TryRemove(root, "c");
  // A name means nothing to a list, so 0 is not taken as an index and all three elements stay. The
  // next call then removes the second 1 by identity, leaving [1,2].
  TryRemove(list, "0");
  TryRemove(list, list.At(1));
  EXPECT_EQ(Compact(root), R"({"a":1,"list":[1,2]})");
}

TEST(CommaTextTest, JoinsDefaultTextsWithoutEscaping) {
  EXPECT_EQ(Utils::arrayToCSV(std::vector{true, false}), "True,False");
  EXPECT_EQ(Utils::arrayToCSV(std::optional(std::vector{1 / 3.0f, -2.0f})), "0.3333333,-2");
  // An empty text still takes its place, and a comma inside a text is not marked, so the list
  // cannot be split back reliably.
  EXPECT_EQ(Utils::arrayToCSV(std::vector<std::string>{"", "a,b"}), ",a,b");
  EXPECT_EQ(Utils::arrayToCSV(std::vector<int>()), "");
  // No list at all is written differently from an empty list.
  EXPECT_EQ(Utils::arrayToCSV(std::optional<std::vector<int>>()), "NULL");
}

}  // namespace
