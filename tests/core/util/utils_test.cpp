/*
 * Compares small helpers for names, numbers, colours, geometry, text and triangle lists with
 * results worked out by hand, most of them as tables of input and expected output. The rows
 * concentrate on the edges: empty ranges, overflow, malformed text and leftover items. The tests
 * at the end use a scene, because they depend on objects or pools that disappear during use.
 */
#include "core/util/enum_utils.h"
#include "core/util/geometry_extensions.h"
#include "core/util/number_utils.h"
#include "core/util/poolable_object.h"
#include "core/util/scene_utils.h"
#include "core/util/text_utils.h"
#include "core/util/triangle_lists.h"
#include "support/run_test.h"

using namespace testing;

namespace {

enum class Kind { NONE, STRING, INT };
VELTO_ENUM(Kind, NONE, STRING, INT)

TEST(EnumUtilsTest, ReadsNamesAndNumbers) {
  using namespace VeltoEngine::EnumUtils;
  Kind kind = Kind::INT;
  EXPECT_FALSE(ToEnum("string", kind));
  // This is 2^32 + 1, which cut to 32 bits would pass for STRING. A failed conversion leaves the
  // variable as it was.
  EXPECT_FALSE(ToEnum("4294967297", kind));
  EXPECT_EQ(kind, Kind::INT);
  // A number is accepted even if no enumerator has it, whereas EnumHasValue() below goes by names
  // only.
  EXPECT_TRUE(ToEnum("7", kind));
  EXPECT_EQ(kind, Kind{7});
  EXPECT_FALSE(EnumHasValue<Kind>("1"));

  // Lookups respect upper and lower case unless false is passed, and a miss gives NONE or the
  // fallback supplied.
  EXPECT_EQ(FromStringMap<Kind>().Lookup("string"), Kind::NONE);
  EXPECT_EQ(FromStringMap(Kind::INT).Lookup("string"), Kind::INT);
  EXPECT_EQ(FromStringMap<Kind>(false).Lookup("String"), Kind::STRING);
}

TEST(UtilsTest, WrapsAnyNumberIntoAnyRange) {
  // Both ends belong to the range: 0 to 4 has five values, so 5 gives 0 and -6 gives 4. An empty
  // range gives its low end, and the widest one has 2^32 values, more than an int can count.
  for (const auto& [x, low, high, wrapped] : std::vector<std::array<int, 4>>{
           {5, 0, 4, 0}, {4, 0, 4, 4}, {-6, 0, 4, 4}, {3, 0, -1, 0}, {-5, INT_MIN, INT_MAX, -5}, {INT_MIN, 1, 2, 2}}) {
    EXPECT_EQ(Utils::Wrap(x, low, high), wrapped) << x;
  }
  // Here the upper end is excluded, so 360 gives 0. Adding 360 to -1e-9 rounds to 360 in a float,
  // which must become 0 too.
  for (const auto& [x, wrapped] : {std::pair(360.f, 0.f), {-30, 330}, {725, 5}, {-1e10f, 80}, {-1e-9f, 0}}) {
    EXPECT_EQ(Utils::Wrap(x, 0.f, 360.f), wrapped) << x;
  }
  EXPECT_EQ(Utils::Wrap(-1.f, 2.f, 2.f), 2);
  EXPECT_EQ(Extensions::WrapAngles({190, -180, 540}), Vector3(-170, -180, -180));
}

TEST(UtilsTest, WritesAndReadsHexColours) {
  // The red of 2 is clamped to FF, and alpha is left out.
  EXPECT_EQ(Utils::ColorToHex({2, 128 / 255.f, 0, 0.1f}, true), "#FF8000");
  // The # and the case do not matter, and the last two of eight digits are read over without
  // setting alpha.
  for (const char* text : {"#FF8000", "ff8000", "#FF800010"}) {
    EXPECT_EQ(Utils::HexToColor(text), Color(1, 128 / 255.f, 0)) << text;
  }
  // The last two have six characters and would get through a number parser that takes a sign or a
  // 0x prefix.
  for (const char* text : {"", "#", "#FF80", "FF80G0", "-F8000", "0xFF80"}) {
    EXPECT_EQ(Utils::HexToColor(text), Colors::MAGENTA) << text;
  }
}

TEST(UtilsTest, MakesWordsOfMemberNames) {
  // A word starts where a small letter meets a capital or a digit, but not between a digit and a
  // capital. The accented row needs whole characters, since each takes several bytes in UTF-8.
  for (const auto& [name, words] : {std::pair("_myValue", "My Value"),
                                    {"XMLNode", "XMLNode"},
                                    {"speed2Max", "Speed 2Max"},
                                    {"m_Count", "M_Count"},
                                    {"_étéÉté", "Été Été"}}) {
    EXPECT_EQ(Utils::FormatLikeInspectorVariable(name), words);
  }
}

TEST(UtilsTest, RecognisesBase64) {
  // White space is ignored, which leaves four characters. The three of "aGk" do not fill a group.
  EXPECT_TRUE(Utils::isBase64Encoded("aG k=\n"));
  for (const char* text : {"", "aGk", "a?k="}) EXPECT_FALSE(Utils::isBase64Encoded(text)) << text;
}

TEST(UtilsTest, RunsWholeStepsOnly) {
  int steps = 0;
  float remaining = 0;
  // A step of 0.1 fits twice into 0.25 and leaves 0.05. A step of 0 runs nothing but still adds
  // its 0.25, which makes 0.3.
  for (float step : {0.1f, 0.f}) Utils::DoFixedTimeAction([&](float) { ++steps; }, 0.25f, step, remaining);
  EXPECT_EQ(steps, 2);
  EXPECT_NEAR(remaining, 0.3f, 1e-6f);
}

TEST(UtilsTest, FindsTheClosestPointOfASegment) {
  const Vector2 start(1, 0), end(5, 0);
  EXPECT_EQ(Utils::GetClosestPointOnLineSegment(start, end, Vector2(2, 3)), Vector2(2, 0));
  EXPECT_EQ(Utils::GetClosestPointOnLineSegment(start, end, Vector2(9, 3)), end);
  // A segment without length must give its start rather than divide by zero.
  EXPECT_EQ(Utils::GetClosestPointOnLineSegment(start, start, end), start);
  // The result has length 1: mirrored, (3, -4, 0) is (3, 4, 0), and dividing by 5 gives (0.6, 0.8,
  // 0). The length of the normal plays no part.
  EXPECT_THAT(Utils::GetReflectedVelocity({3, -4, 0}, {0, 2, 0}), IsNear(Vector3(0.6f, 0.8f, 0)));
}

TEST(UtilsTest, WalksWholeTrianglesUntilToldToStop) {
  // Eight indices make two triangles; 6 and 7 are left over and not visited.
  const std::vector<int> triangles{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int> seen;
  Extensions::ForEachTriangle(triangles, [&](int number, int, int, int c) { seen.push_back(10 * number + c); });
  // The comma operator records the corner and then returns false, which ends the walk after the
  // first triangle.
  Utils::ProcessTriangles(triangles, [&](int, int a, int, int) { return seen.push_back(a), false; });
  EXPECT_THAT(seen, ElementsAre(2, 15, 0));
}

using SceneUtilsTest = RunTest;

TEST_F(SceneUtilsTest, WalksChildrenWhileTheyAreDestroyed) {
  LoadScene(R"([{"name": "Root", "children": [{"name": "A", "children": [{"name": "A1", "active": false}]},
                                              {"name": "B", "children": [{"name": "B1"}]}, {"name": "C"}]}])");
  std::string walked;
  const auto visit = [&](SceneObject& child) {
    walked += child.Name() + " ";
    // B is destroyed during its own visit, so B1 below it must not be visited, while C still has
    // to be reached.
    if (child.Name() == "B") child.DestroyNow();
  };
  Utils::ForAllChildren(Scene::FindObject("Root"), visit, true);
  // With false the walk stays on the first level: A1 is missing now, and B is gone.
  Utils::ForAllChildren(Scene::FindObject("Root"), visit, false);
  EXPECT_EQ(walked, "A A1 B C A C ");

  Utils::LogSignal("Open", *Scene::FindObject("A"));
  EXPECT_THAT(TakeMessages(), Contains("Open: from /Root/A"));
}

TEST_F(SceneUtilsTest, APoolableObjectReturnsOnlyToALivingPool) {
  struct Pool : Trackable, PoolableObject::IPool {
    void ReturnObject(PoolableObject& object) override { Log::Warning(object._pPrefabName()); }
  };
  auto& object = Add<PoolableObject>();
  {
    // Lives only to the end of the block. The second ReturnToPool() has to notice that the pool is
    // gone, and so the name is logged once.
    Pool pool;
    object.JoinPool(&pool, "Bend");
    object.ReturnToPool();
  }
  object.ReturnToPool();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Bend"));
}

}  // namespace
