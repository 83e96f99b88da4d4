/*
 * Checks access to members by name and by path through reflection, and two small value types that
 * go with it. Vehicle and Cart declare members of the same name on purpose, to show which one a
 * name reaches. SetFieldOrProperty and GetFieldOrProperty work on a view of a live Cart, so each
 * write can be confirmed on the object itself. DataPath splits a text into names and indices, and
 * the path functions follow these one step at a time.
 */
#include "core/util/member_access.h"

#include "core/data/any_value.h"
#include "core/data/data_path_extensions.h"
#include "platform/base/error.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace {

using namespace Extensions;
using testing::ElementsAre;
using VeltoEngine::AnyValue;
using VeltoEngine::DataPath;
namespace Paths = VeltoEngine::DataPathExtensions;

struct Item {
  std::string name;

  VELTO_RECORD(Item, name)
};

// speed is a private field and wheels a read-only float property; Cart declares fields with both
// names.
class Vehicle : public Component {
 public:
  int BaseSpeed() const { return speed; }
  float wheels() const { return 4; }

 private:
  int speed = 1;

  VELTO_REFLECT(Vehicle, Component, speed, wheels)
};

struct Cart : Vehicle {
  // The getter returns a copy, so a change inside it is lost unless the item is handed back to the
  // setter.
  Item _pSpare() const { return spare; }
  void _pSpare(Item item) { spare = std::move(item); }
  // Has no setter, which makes it the read-only case.
  int _pLoad() const { return static_cast<int>(items.size()); }

  int speed = 2;
  int wheels = 2;
  Item spare;
  std::vector<Item> items{{"hay"}, {"oats"}};
  std::optional<std::string> label;
  Handle<Vehicle> towed;
  std::vector<Handle<Vehicle>> convoy;

  VELTO_REFLECT(Cart, Vehicle, speed, wheels, items, label, towed, convoy, _pSpare, _pLoad)
};

class MemberAccessTest : public RunTest {
 protected:
  // Runs once before the first fixture is built, as the cart member below is already added during
  // construction.
  static void SetUpTestSuite() { Types::Register<Cart>(); }

  // Must stay above target, which views it: members are initialised in the order they are
  // declared.
  Cart& cart = Add<Cart>("Cart");
  const Value target = Value::View(cart);
};

TEST_F(MemberAccessTest, AFieldComesBeforeAPropertyAndABaseBeforeItsSubclass) {
  // Both classes have a field called speed and the base one is found first, so Vehicle gets the 9
  // and Cart keeps 2.
  EXPECT_TRUE(SetFieldOrProperty(target, "speed", Value::Of(9), true));
  EXPECT_EQ(cart.BaseSpeed(), 9);
  EXPECT_EQ(cart.speed, 2);
  // Cart's field is chosen over Vehicle's property: the answer is 2, not 4.
  EXPECT_EQ(*GetFieldOrProperty(target, "wheels", true).As<int>(), 2);
  EXPECT_EQ(*GetFieldOrProperty(target, "_pLoad", true).As<int>(), 2);

  // Asking with a type also finds the float property that the plain read passes over.
  EXPECT_TRUE(HasFieldOrProperty(target, "wheels", &TypeOf<float>()));
  EXPECT_FALSE(HasFieldOrProperty(target, "wheels", &TypeOf<double>()));
  EXPECT_FALSE(HasFieldOrProperty(target, "Speed"));
  EXPECT_TRUE(Is(TypeOf<Cart>(), TypeOf<Component>()));
  // A type does not count as derived from itself.
  EXPECT_FALSE(Is(TypeOf<Cart>(), TypeOf<Cart>()));
}

TEST_F(MemberAccessTest, AFailedWriteChangesNothingAndLogsOnlyWhenAsked) {
  const std::string where = ", Target=" + cart.ToString();
  // In turn an unknown name, a list given to a plain member, a list with elements of the wrong
  // type, and a property without a setter.
  const std::tuple<std::string, Value, std::string> cases[] = {
      {"absent", Value::Of(1), "Property \"absent\" not found on " + cart.ToString() + "!"},
      {"wheels", Value::Of(std::vector{1}), "Member is not array/list!, Field=wheels" + where},
      {"items", Value::Of(std::vector{1}), "Value does not fit the member!, Field=items" + where},
      {"_pLoad", Value::Of(1), "Member is read-only!, Field=_pLoad" + where},
  };
  for (const auto& [name, value, error] : cases) {
    // The silent attempt comes first; the single error found afterwards shows that it logged
    // nothing.
    EXPECT_FALSE(SetFieldOrProperty(target, name, value, false));
    EXPECT_FALSE(SetFieldOrProperty(target, name, value, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
  }
  EXPECT_EQ(cart.items.size(), 2u);
}

TEST_F(MemberAccessTest, ListsAreCopiedByElementAndSurviveBeingGivenThemselves) {
  // Source and target are the same list, so emptying the target before copying would lose the
  // items.
  EXPECT_TRUE(SetFieldOrProperty(target, "items", Value::View(cart.items), true));
  EXPECT_EQ(cart.items.at(1).name, "oats");
  // Handles to the subclass fit a list of handles to the base, and a null element is kept.
  EXPECT_TRUE(SetFieldOrProperty(target, "convoy", Value::Of(std::vector<Handle<Cart>>{cart, nullptr}), true));
  EXPECT_THAT(cart.convoy, ElementsAre(Handle<Vehicle>(cart), nullptr));
  EXPECT_TRUE(SetFieldOrProperty(target, "label", Value::Of<std::string>("red"), true));
  EXPECT_EQ(cart.label, "red");
}

TEST_F(MemberAccessTest, PathsLeadThroughListsHandlesAndProperties) {
  const Value apples = Value::Of<std::string>("apples");
  // A null handle, an index past the end, a negative index, an index on a plain number and an
  // unknown name. Reading gives nothing, and writing is ignored without raising.
  for (const char* nowhere : {"towed.items[0].name", "items[2].name", "items[-1]", "speed[0]", "absent.name"}) {
    EXPECT_FALSE(Paths::GetValue(DataPath(nowhere), target)) << nowhere;
    Paths::SetValue(DataPath(nowhere), target, apples);
  }

  Cart& trailer = Add<Cart>();
  cart.towed = trailer;
  Paths::SetValue(DataPath("towed.items[1].name"), target, apples);
  // The name is changed in a copy of the item, which must then go back through the setter to reach
  // the cart.
  Paths::SetValue(DataPath("_pSpare.name"), target, apples);
  Paths::SetValue(DataPath("items[0]"), target, Value::Of(Item{"straw"}));
  EXPECT_EQ(trailer.items[1].name, "apples");
  EXPECT_EQ(cart.spare.name, "apples");
  EXPECT_EQ(*Paths::GetValue(DataPath("items[0].name"), target).As<std::string>(), "straw");

  // Works on types alone: convoy is empty, yet index 7 is accepted and leads through the handle to
  // Vehicle's int field.
  EXPECT_EQ(Paths::GetType(DataPath("convoy[7].speed"), TypeOf<Cart>()), &TypeOf<int>());
  EXPECT_EQ(Paths::GetType(DataPath("speed[0].x"), TypeOf<Cart>()), nullptr);
}

TEST(DataPathTest, TheTextFollowsTheElements) {
  // Blanks around names and brackets are dropped, and an index becomes an element of its own, here
  // the third.
  const DataPath path("a . b [ 3 ]");
  EXPECT_THAT(path._pElements(), ElementsAre("a", "b", "3"));
  EXPECT_THAT(path._pIndices(), ElementsAre(std::nullopt, std::nullopt, 3));
  EXPECT_EQ((path + "c" + 0)._pFullPath(), "a.b[3].c[0]");
  // An appended text is one element even with a dot in it, so removing the last one takes all of
  // x.y away.
  EXPECT_EQ((path + "x.y").WithoutLast(), path);
  EXPECT_EQ(path.Subpath(1, -1)._pFullPath(), "b[3]");
  // A length of -1 means up to the end, and so does one that is too large; added to the start,
  // INT_MAX would overflow.
  EXPECT_EQ(path.Subpath(1, INT_MAX)._pFullPath(), "b[3]");
  // Shortening an empty path leaves it empty.
  EXPECT_EQ(path.Subpath(0, 1).WithoutLast().WithoutLast(), DataPath());
  // A path that opens with an index gets an empty name before it.
  EXPECT_THAT(DataPath("[0].x")._pElements(), ElementsAre("", "0", "x"));
}

TEST(AnyValueTest, EachKindOffersOnlyItsOwnOperations) {
  AnyValue list = AnyValue::NewArray();
  list.Add(AnyValue::NewSimple("text"));
  // The list may hold itself, and that entry counts like any other, giving a length of 2.
  list.Add(list);
  AnyValue object = AnyValue::NewObject();
  object.Add("a", list);

  EXPECT_EQ(object.TryGetObjectField("a")->TryGetArrayLength(), 2);
  EXPECT_EQ(list.TryGetArrayElement(0)->TryGetSimpleValue(), "text");
  // A bad index or the wrong kind gives no value from the Try calls, while the plain operations
  // below raise.
  EXPECT_FALSE(list.TryGetArrayElement(2) || list.TryGetArrayElement(-1) || list.TryGetObjectField("a"));
  EXPECT_FALSE(object.TryGetArrayLength() || object.TryGetSimpleValue());
  // The name is already in use, and adding does not overwrite. The final count of 1 shows that the
  // refused calls left the object as it was.
  EXPECT_THROW(object.Add("a", AnyValue()), Error);
  EXPECT_THROW(object.Clear(), Error);
  EXPECT_THROW(list.Fields(), Error);
  EXPECT_THROW(AnyValue().Count(), Error);
  EXPECT_EQ(object.Count(), 1);
}

}  // namespace
