/*
 * Exercises the growable list with its queue and stack, two object pools, the helpers for standard
 * containers and a collection keyed by type. Both pools run through one typed suite, so they must
 * agree on order, on limits and on what they ignore. The fixture numbers the tokens it makes and
 * records those released, which turns the order of creation and destruction into plain lists of
 * integers.
 */
#include "core/util/collection_extensions.h"
#include "core/util/collection_utils.h"
#include "core/util/dt_keyed_by_type_collection.h"
#include "core/util/object_pool_ff.h"
#include "core/util/velto_better_fifo.h"
#include "core/util/velto_better_stack.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

using namespace testing;

namespace {

using Ints = std::vector<int>;

TEST(VeltoBetterListTest, GrowsByDoublingAndKeepsAnItemOfItsOwn) {
  // Forty characters are more than common string implementations store inline, so the text lives
  // on the heap and a copy taken from a released slot would show.
  const std::string text(40, 'x');
  VeltoBetterList<std::string> list(1);
  list.Add(text);
  // The argument lies in the list's own storage, which is full at capacity 1 and has to be
  // replaced during this very call. The item must be copied before the old storage goes.
  list.Add(list.Item(0));
  // Growth doubles but does not stop below 32, so 1 becomes 32 while 40 below becomes 80.
  // ToArray() cuts the capacity down to the two items in use.
  EXPECT_EQ(list.Capacity(), 32);
  EXPECT_THAT(list.ToArray(), ElementsAre(text, text));
  EXPECT_EQ(list.Capacity(), 2);

  VeltoBetterList<bool> flags(40);
  for (int i = 0; i < 41; ++i) flags.Add(true);
  EXPECT_EQ(flags.Capacity(), 80);
}

TEST(VeltoBetterListTest, RemovesOnlyWhatIsThereAndLeavesSlotsReadable) {
  VeltoBetterList<int> list;
  list.Remove(1);
  EXPECT_THROW(list.Item(0), Error);
  for (int item : {1, 2, 1, 3}) list.Add(item);
  // Indices -1 and 4 lie just outside the four items and are ignored, like the absent 9. Remove(1)
  // takes only the first match, which leaves 2, 1, 3.
  list.RemoveAt(-1);
  list.RemoveAt(4);
  list.Remove(9);
  list.Remove(1);
  Ints walked;
  for (int item : list) walked.push_back(item);
  EXPECT_EQ(walked, (Ints{2, 1, 3}));
  list.Clear();
  // Clear() resets the count but not the slots, so the old first item can still be read, whereas
  // on the list that had never stored anything Item(0) threw.
  EXPECT_EQ(list.Item(0), 2);
  EXPECT_TRUE(list.ToArray().empty());
}

TEST(VeltoBetterListTest, QueueAndStackKeepTheirOrderAndRefuseToGiveNothing) {
  VeltoBetterFifo<int> queue;
  VeltoBetterStack<int> stack;
  for (int item : {1, 2}) {
    queue.PushBack(item);
    stack.Push(item);
  }
  // Elements of a braced list are evaluated from left to right, which fixes the order of the four
  // pops.
  EXPECT_EQ((Ints{queue.PopFront(), queue.PopFront(), stack.Pop(), stack.Pop()}), (Ints{1, 2, 2, 1}));
  EXPECT_THROW(queue.PopFront(), Error);
  EXPECT_THROW(stack.Pop(), Error);
}

// The base class is what ObjectPoolFF asks of its items; the plain pool makes no use of it here.
struct Token : IObjectPoolFFItem<std::shared_ptr<Token>> {
  int number = 0;
};
using TokenPtr = std::shared_ptr<Token>;

template <class Pool>
class ObjectPoolTest : public Test {
 protected:
  Pool MakePool(int size) {
    return Pool(
        size,
        [this] {
          // The empty braces initialise the base class. Numbers start at 1 and follow the order of
          // creation.
          return std::make_shared<Token>(Token{{}, ++made});
        },
        [this](const TokenPtr& token) { released.push_back(token->number); });
  }

  int made = 0;
  Ints released;
};
using Pools = testing::Types<ObjectPool<TokenPtr>, ObjectPoolFF<TokenPtr>>;
TYPED_TEST_SUITE(ObjectPoolTest, Pools);

TYPED_TEST(ObjectPoolTest, RecyclesTheLongestFreeObjectWithoutAllocating) {
  auto pool = this->MakePool(2);
  const auto cycle = [&] {
    const TokenPtr first = pool.Allocate(), second = pool.Allocate();
    EXPECT_FALSE(pool.Allocate());
    pool.Free(second);
    // Asking for five when one is active frees just that one. The free order is now second, first,
    // and Allocate() hands them out in the same order.
    pool.FreeOldest(5);
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(pool.Allocate(), first);
  };
  EXPECT_EQ(CountAllocations(cycle), 0u);
}

TYPED_TEST(ObjectPoolTest, IgnoresWhatItHasNotHandedOut) {
  auto pool = this->MakePool(2), other = this->MakePool(1);
  const TokenPtr freed = pool.Allocate();
  pool.Allocate();
  pool.Free(freed);
  // Frees a token that is already free, one that belongs to the other pool, and null. None may
  // change a count: the foreign token stays active in its own pool.
  for (const TokenPtr& token : {freed, other.Allocate(), TokenPtr()}) pool.Free(token);
  EXPECT_EQ((Ints{pool._numFree(), pool._numActive(), other._numActive()}), (Ints{1, 1, 1}));
}

TYPED_TEST(ObjectPoolTest, ShrinksByTheFreeObjectsFirst) {
  auto pool = this->MakePool(2);
  pool.SetSize(5);
  pool.Allocate();
  const TokenPtr second = pool.Allocate();
  // Tokens 1 and 2 are in use, so only 5, 4 and 3 can go at once. The pool is still one over its
  // size, so token 2 is released as soon as it is freed instead of being kept.
  pool.SetSize(1);
  pool.Free(second);
  EXPECT_EQ(this->released, (Ints{5, 4, 3, 2}));
  EXPECT_EQ(pool._numActive(), 1);
}

TYPED_TEST(ObjectPoolTest, FreesDuringAWalk) {
  auto pool = this->MakePool(4);
  while (pool.Allocate()) continue;
  pool.FreeSome([](const TokenPtr& token) { return token->number == 2; });
  Ints walked;
  for (const TokenPtr& token : pool.ActiveObjects()) {
    walked.push_back(token->number);
    // Freeing the current token must not make the walk skip or repeat a neighbour.
    pool.Free(token);
  }
  EXPECT_EQ(walked, (Ints{1, 3, 4}));
  EXPECT_EQ(pool._numActive(), 0);
}

using CollectionsTest = RunTest;

TEST_F(CollectionsTest, DrawsAtRandom) {
  using CollectionExtensions::GetRandom;
  std::set<int> drawn;
  // The second argument is a value to leave out. With two candidates left, fifty even draws miss
  // one of them with a chance of about 2 in 2^50.
  for (int i = 0; i < 50; ++i) drawn.insert(GetRandom(Ints{1, 2, 3}, 2));
  EXPECT_THAT(drawn, ElementsAre(1, 3));

  Ints one{7};
  EXPECT_EQ(GetRandom(one, 7), 0);
  // Passing true takes the drawn item out of the list, so the next call finds it empty and returns
  // 0.
  EXPECT_EQ(GetRandom(one, true), 7);
  EXPECT_EQ(GetRandom(one), 0);
}

TEST_F(CollectionsTest, ShufflingMovesEveryElement) {
  for (int round = 0; round < 20; ++round) {
    Ints list{0, 1, 2, 3};
    Extensions::Shuffle(list);
    // Each element equals its first index, so Ne() demands that it has moved. Only 9 of the 24
    // orders do that; a plain shuffle would pass twenty rounds about three times in a billion.
    EXPECT_THAT(list, AllOf(UnorderedElementsAre(0, 1, 2, 3), ElementsAre(Ne(0), Ne(1), Ne(2), Ne(3))));
  }
}

TEST_F(CollectionsTest, AListMayBeItsOwnArgument) {
  Ints list{1, 2};
  Extensions::Add(list, list);
  EXPECT_EQ(Extensions::StringJoin(list, ", "), "1, 2, 1, 2");
  // One occurrence goes for each item given: the first 1 is removed and the other stays. Passing
  // the list to itself next must still remove everything, though the argument shrinks meanwhile.
  CollectionExtensions::Remove(list, {1});
  EXPECT_EQ(list, (Ints{2, 1, 2}));
  CollectionExtensions::Remove(list, list);
  EXPECT_EQ(Extensions::StringJoin(&list, ", "), "");
  EXPECT_EQ(Extensions::StringJoin<Ints>(nullptr, ", "), "NULL");
}

TEST_F(CollectionsTest, SetsTheCountAndReportsEachIndex) {
  Ints list{9}, seen;
  const auto note = [&](int index) { seen.push_back(index); };
  // Indices 1 and 2 are added with the value 5 and reported to both callbacks, giving 1, 1, 2, 2.
  // Shrinking to two items then reports index 2 twice more.
  CollectionExtensions::SetCount(&list, 3, 5, note, note);
  CollectionExtensions::SetCount(&list, 2, 5, {}, {}, note, note);
  EXPECT_THROW(CollectionExtensions::SetCount(&list, -1), Error);
  EXPECT_THROW(CollectionExtensions::SetCountAtLeast<int>(nullptr, 1), Error);
  EXPECT_EQ(list, (Ints{9, 5}));
  EXPECT_EQ(seen, (Ints{1, 1, 2, 2, 2, 2}));
}

TEST_F(CollectionsTest, FillsADictionaryAndReportsWhatItSkips) {
  std::map<std::string, int> dict{{"old", 0}};
  const std::vector<std::string> keys{"a", "b", "a", "old"};
  std::vector<std::string> reports;
  const auto report = [&](const std::string& text) { reports.push_back(text); };
  // Item 1 fails the check on its value, item 2 repeats "a" and item 3 meets the existing "old";
  // the entries already present keep their values.
  Utils::DictionaryAdd(
      dict, false, 4, [&](int i) { return keys[i]; }, [](int i) { return 10 + i; },
      [](int value) { return value != 11; }, report);
  EXPECT_THAT(dict, ElementsAre(Pair("a", 10), Pair("old", 0)));

  // The clearing happens even though no key function is given, so the old entries are gone when
  // the error is reported.
  Utils::DictionaryAdd(dict, true, 1, {}, {}, {}, report);
  EXPECT_TRUE(dict.empty());
  EXPECT_THAT(reports, ElementsAre("Value 1 ('11') is invalid", "Key 2 ('a') is duplicate",
                                   "Key 3 ('old') is duplicate", "Null getKey function"));
}

struct Animal {
  // A virtual member makes the type polymorphic, without which the real type behind an Animal
  // pointer could not be found at run time.
  virtual ~Animal() = default;
};
struct Horse : Animal {};
struct Pony : Horse {};

TEST(DTKeyedByTypeCollectionTest, HoldsOneOfEachExactTypeAndSearchesByKind) {
  DTKeyedByTypeCollection<Animal> animals;
  const auto pony = std::make_shared<Pony>();
  animals.Add(std::make_shared<Animal>());
  animals.Add(std::make_shared<Horse>());
  animals.Add(pony);
  EXPECT_THROW(animals.Add(std::make_shared<Horse>()), Error);
  // Horse already sits at index 1, so it may not be stored at 0 as well. Replacing index 1 with
  // another Horse is allowed, since the type stays unique.
  EXPECT_THROW(animals.SetItem(0, std::make_shared<Horse>()), Error);
  animals.SetItem(1, std::make_shared<Horse>());

  EXPECT_EQ(animals.Find<Pony>(), pony);
  EXPECT_TRUE(ListUtil::Contains(animals.FindAll<Horse>(), *pony));
  // Removal goes by kind, so it takes the Pony along with the Horse and leaves the plain Animal.
  EXPECT_THAT(animals.RemoveAll<Horse>(), ElementsAre(NotNull(), pony));
  EXPECT_EQ(animals.GetIndexForKey<Horse>(), -1);
  EXPECT_EQ(animals.Count(), 1);
}

}  // namespace
