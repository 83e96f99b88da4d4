/*
 * Checks the order and lifetime rules of Event by letting callbacks append to one string, then
 * checks that OrderedMap finds its keys while it shrinks.
 */
#include "platform/base/event.h"

#include "platform/base/ordered_map.h"
#include "support/run_test.h"

namespace {

// The string belongs to the test, so it can still be read after a listener has died.
struct Listener : Trackable {
  explicit Listener(std::string& into) : heard(into) {}
  void A(int) { heard += "a"; }
  void B(int) { heard += "b"; }

  std::string& heard;
};

TEST(EventTest, RemovalTakesTheLastMatchOfOwnerAndMethod) {
  std::string heard;
  Listener listener(heard), other(heard);
  Event<int> event;
  for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) event.Add(&listener, method);
  event.Remove(&other, &Listener::B);
  // Of a, b, a the last goes, leaving "ab"; taking the first would leave "ba".
  event.Remove(&listener, &Listener::A);
  event.Raise(0);
  EXPECT_EQ(heard, "ab");
}

TEST(EventTest, ChangesWhileRaisingCountFromTheNextTimeButADeadOwnerIsSkippedAtOnce) {
  std::string heard;
  auto doomed = std::make_unique<Listener>(heard);
  const std::function<void(int)> callback = Weakly(doomed.get(), &Listener::B);
  Event<int> event;
  EventToken first{}, second{};
  first = event.Add([&](int) {
    event.Remove(first);
    event.Remove(second);
    event.Add([&](int) { heard += "new"; });
    doomed.reset();
    heard += "1";
  });
  second = event.Add([&](int) { heard += "2"; });
  event.Add(doomed.get(), &Listener::A);
  // Gives "12": the removed second callback still runs, the dead owner is skipped, and "new" waits
  // for the next Raise.
  event.Raise(0);
  event.Raise(0);
  callback(0);
  EXPECT_EQ(heard, "12new");
}

TEST(OrderedMapTest, KeepsItsOrderAndFindsKeysAtEverySize) {
  OrderedMap<int, int> map;
  // Inserted in descending order, so sorting by key would show.
  for (int key = 40; key > 0; --key) map[key] = -key;
  for (int key = 40; key > 1; --key) {
    EXPECT_EQ(map.begin()->first, key);
    EXPECT_TRUE(map.Remove(key));
    EXPECT_FALSE(map.Contains(key));
    EXPECT_EQ(*map.Find(1), -1);
  }
}

}  // namespace
