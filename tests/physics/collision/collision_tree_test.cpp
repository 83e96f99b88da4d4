/*
 * Tests the tree that narrows a search to the colliders near an area. The fixture builds three
 * walls that split once, at x = 3, into a and b behind the cut and c in front. Tests then add,
 * remove, repartition, save and load, and compare the names found by PossibleOverlaps. A search
 * may return too much but must not miss a collider or list one twice.
 */
#include <map>

#include "physics/collision/collision_test.h"
#include "platform/content/text_resource.h"
#include "platform/render/immediate.h"
#include "platform/storage/files.h"

namespace VeltoPhysics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Three walls along x, over 0 to 2, 1 to 3 and 4 to 6.
class CollisionTreeTest : public CollisionTest {
 protected:
  CollisionTreeTest() {
    AddWall("a", 1);
    AddWall("b", 2);
    AddWall("c", 5);
    tree.Refresh(0, 100, true);
  }

  void AddWall(const std::string& name, float x) {
    // The map keeps a pointer to each wall so that Read can turn ids back into the same colliders.
    walls[name] = Make(name, Group::STATIC, ColliderShape::Box, {x, 0.5f}, {1, 0.5f}).collider;
    tree.AddCollider(walls[name]);
  }
  std::vector<std::string> Between(float from, float to) { return Names(tree.PossibleOverlaps({{from, 0}, {to, 1}})); }
  bool Read(CollisionTreeNode2d& node, std::string text) {
    const TextResource document(std::move(text));
    // Looking up an unknown id yields a null pointer, which is how the tests present a collider
    // that cannot be found.
    return node.ReadFromFile(&document, [&](const std::string& id) { return walls[id]; });
  }

  std::map<std::string, ColliderPtr> walls;
  CollisionTreeNode2d tree;
};

TEST_F(CollisionTreeTest, SplitsAtTheMedianEdgeAndSearchesOneSideOfACutThatIsOnlyTouched) {
  tree.DebugDump();
  EXPECT_THAT(TakeMessages(), ElementsAre("[CollisionTreeNode2d]\t3, P:x=3.00",
                                          MatchesRegex("\\[CollisionTreeNode2d\\]\t\t1, c \\([0-9A-F]{8}\\)"),
                                          MatchesRegex(".*\t\t2, a .*, b .*")));
  // This wall covers 2 to 4 and so belongs to both sides of the cut.
  AddWall("across", 3);
  // An area that only touches the cut is searched on its own side: b ends at 3 but is missing from
  // the search of 3 to 4.
  EXPECT_THAT(Between(2, 3), ElementsAre("a", "b", "across"));
  EXPECT_THAT(Between(3, 4), ElementsAre("c", "across"));
  // Both sides are searched here, and the wall they share must still come out once.
  EXPECT_THAT(Between(0, 6), ElementsAre("a", "b", "across", "c"));
  EXPECT_THAT(Between(7, 8), IsEmpty());

  tree.RemoveCollider(walls["across"]);
  EXPECT_THAT(Between(0, 6), ElementsAre("a", "b", "c"));
}

TEST_F(CollisionTreeTest, ANodeThatHandedItsListDownGetsItBack) {
  tree.Unpartition();
  // The cut at 2.5 goes through b, which covers 1 to 3. When the halves are joined again b must
  // appear once, though the order may differ from before.
  tree.ManualPartition(false, 2.5f, false);
  EXPECT_EQ(tree.Colliders(), nullptr);
  tree.Unpartition();
  EXPECT_THAT(Names(*tree.Colliders()), ElementsAre("b", "c", "a"));
}

TEST_F(CollisionTreeTest, FindsEverythingThatASearchOfAllWouldEvenBesideNaN) {
  const ScatteredWorld scattered(300, 0);
  CollisionTreeNode2d wide;
  for (const PlainBody& box : scattered.boxes) wide.AddCollider(box.collider);
  // Comparisons with NaN are false, so such boxes could upset the choice of a cut or the sorting
  // to either side.
  for (int i = 0; i < 5; ++i) wide.AddCollider(Box({NOT_A_NUMBER, NOT_A_NUMBER}).shared_from_this());
  wide.Refresh(12, 4, true);

  for (int i = 0; i < 100; ++i) {
    Bounds2d area(Vector2{Random::Float(0, 70), Random::Float(0, 70)});
    area.AddPadding(2);
    const std::vector<ColliderPtr>& found = wide.PossibleOverlaps(area);
    // With 300 boxes in the world, this fails if the tree stops narrowing the search.
    EXPECT_LT(found.size(), 40);
    for (const PlainBody& box : scattered.boxes) {
      if (area.Intersects(box.collider->Bounds())) {
        // Exactly one: zero would be a missed overlap, two a box reported from both sides of a
        // cut.
        EXPECT_EQ(std::ranges::count(found, box.collider), 1);
      }
    }
  }
}

TEST_F(CollisionTreeTest, AWrittenTreeReadsBackTheSame) {
  AddWall("d", 5.1f);
  tree.Refresh(3, 1, true);
  tree.WriteToFile(data / "first.json", Body::NameOf);
  const std::string written = Files::Read(data / "first.json").value();

  CollisionTreeNode2d copy;
  EXPECT_TRUE(Read(copy, written));
  copy.WriteToFile(data / "second.json", Body::NameOf);
  // Comparing the second text with the first covers cuts, bounds and order in one go.
  EXPECT_EQ(Files::Read(data / "second.json"), written);
  EXPECT_THAT(written, MatchesRegex(".*boundsMaxY.*isVerticalSplit.*splitPosition.*behind.*colliders.*infront.*"));
  EXPECT_THAT(Names(*copy.Behind()->Colliders()), ElementsAre("a", "b"));
  EXPECT_EQ(copy.NumColliders(), 4);
}

TEST_F(CollisionTreeTest, ALeafDocumentReplacesTheChildren) {
  // A list of colliders makes the node a leaf, so the old children must go. The id that is not
  // found is warned about and skipped.
  Read(tree, R"({"colliders": ["c", "lost"]})");
  EXPECT_THAT(Between(0, 6), ElementsAre("c"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Failed to get collider from id:lost"));

  // Splits the tree again, so that an empty list is also shown to clear the children.
  tree.ManualPartition(false, 3, true);
  Read(tree, R"({"colliders": []})");
  EXPECT_THAT(Between(0, 6), IsEmpty());
}

TEST_F(CollisionTreeTest, MalformedDocumentsDoNoHarm) {
  EXPECT_FALSE(Read(tree, R"({"behind": )"));
  EXPECT_EQ(TakeErrors().size(), 1);
  // These parse, but hold nothing usable, so the tree must stay as it was.
  for (const char* text : {"", R"([{"a": 1}])", R"({"boundsMinX": "far", "isVerticalSplit": 3})"}) {
    EXPECT_TRUE(Read(tree, text));
    EXPECT_THAT(Between(0, 6), ElementsAre("a", "b", "c"));
  }
  // These have the right keys with the wrong kinds of value. Whatever state they leave, the node
  // must still take a wall, refresh and find just that wall.
  for (const char* text : {R"({"behind": 5})", R"({"behind": {}, "infront": [1]})", R"({"colliders": {"a": 1}})",
                           R"({"colliders": [1, [], {}], "infront": {"colliders": ["a"]}})"}) {
    CollisionTreeNode2d node;
    Read(node, text);
    node.AddCollider(walls["b"]);
    node.Refresh(2, 1, true);
    EXPECT_THAT(Names(node.PossibleOverlaps({{0, 0}, {6, 1}})), ElementsAre("b")) << text;
  }
}

TEST_F(CollisionTreeTest, DrawsEachCutAcrossItsOwnRange) {
  // Cuts the left half at y = 0.25. Its line must stop at x = 3, where that half ends, and not run
  // on to 6.
  tree.Behind()->ManualPartition(true, 0.25f, false);
  tree.DebugRenderPartitions(AsItIs, false, tree.Behind());
  const auto lines = Immediate::Lines();
  // Stops the test here if lines are missing, since the checks below index up to 5.
  ASSERT_EQ(lines.size(), 6);
  // The root's cut is drawn faint, and the node passed as the last argument gets the full colour.
  EXPECT_EQ(lines[4].color, Colors::BLUE.WithAlpha(0.2f));
  EXPECT_EQ(lines[5].color, Colors::BLUE);
  EXPECT_EQ(lines[5].from, Vector3(0, 0.25f, 0));
  EXPECT_EQ(lines[5].to, Vector3(3, 0.25f, 0));
}

}  // namespace
}  // namespace VeltoPhysics
