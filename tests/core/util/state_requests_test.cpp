/*
 * Checks how competing requests for an on/off state are settled, first on a plain property and
 * then on the enabled flag of components. Lamp supplies the setter and getter and records each
 * call of the setter, so its history shows the outcome as well as superfluous changes. A request
 * consists of a source, a priority and a state; which of these fields identify it is chosen when
 * the requests are set up.
 */
#include <climits>

#include "core/startup/markers.h"
#include "core/util/scene_extensions.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using Context = BooleanStateRequests::Context;
using Field = BooleanStateRequests::ERequestField;

// An on/off property that remembers every time it was set.
struct Lamp {
  // Both functions capture this, so a Lamp must stay where it was built.
  explicit Lamp(bool defaultState, Field idFields = Field::DEFAULT_ID_FIELDS)
      : requests([this](bool on) { history += on ? '1' : '0'; }, [this] { return IsOn(); }, defaultState, idFields) {}

  // An empty history reads as off, so a default of true causes one call of the setter during
  // construction and a default of false none.
  bool IsOn() const { return history.ends_with('1'); }

  // Has to stay ahead of requests: members are built in order of declaration, and building
  // requests may already write here.
  std::string history;
  BooleanStateRequests requests;
};

class StateRequestsTest : public RunTest {
 protected:
  Context a, b;
};

TEST_F(StateRequestsTest, TheHighestPriorityDecidesInAnyOrderAndAConflictGivesTheDefault) {
  using Requests = std::vector<std::pair<int, bool>>;
  // Two opposite requests of equal priority give the default, unless a higher one settles the
  // matter, as 5 does above the clash at 2. A lone request at INT_MIN does not outweigh the
  // default.
  for (auto [defaultState, requests, expected] : {std::tuple{true, Requests{}, true},
                                                  {true, {{0, false}, {1, true}}, true},
                                                  {false, {{1, true}, {1, false}}, false},
                                                  {true, {{1, true}, {1, false}}, true},
                                                  {false, {{2, false}, {2, true}, {5, true}}, true},
                                                  {false, {{INT_MIN, true}}, false}}) {
    // next_permutation() reports the end on reaching the sorted order, so starting there covers
    // each order once; three requests give six.
    std::ranges::sort(requests);
    do {
      Lamp lamp(defaultState);
      for (const auto& [priority, state] : requests) lamp.requests.AddStateRequest(a, priority, state);
      EXPECT_EQ(lamp.IsOn(), expected) << testing::PrintToString(requests);
    } while (std::ranges::next_permutation(requests).found);
  }
}

TEST_F(StateRequestsTest, SetsOnlyWhatDiffersAndTellsRequestsApartByAllFields) {
  Lamp lamp(true);
  lamp.requests.AddStateRequest(a, 0, false);
  // The same request is stored once, so the single removal below is enough to bring back the
  // default.
  lamp.requests.AddStateRequest(a, 0, false);
  // Each of the three removals differs from the stored request in one field, and so must leave it
  // in place.
  lamp.requests.RemoveStateRequest(b, 0, false);
  lamp.requests.RemoveStateRequest(a, 1, false);
  lamp.requests.RemoveStateRequest(a, 0, true);
  EXPECT_EQ(lamp.history, "10");
  // A first argument of false withdraws the request.
  lamp.requests.RequestState(false, a, 0, false);
  EXPECT_EQ(lamp.history, "101");

  lamp.requests.AddStateRequest(nullptr, 0, false);
  EXPECT_THAT(TakeErrors(), ElementsAre("[BooleanStateRequests] Can not add request with null source!"));
  EXPECT_TRUE(lamp.IsOn());
}

TEST_F(StateRequestsTest, KnownBySourceAloneARequestIsReplaced) {
  Lamp lamp(false, Field::SOURCE);
  lamp.requests.AddStateRequest(a, 9, false);
  lamp.requests.AddStateRequest(b, 5, true);
  // Replaces the priority 9 of the same source by 1, which leaves b on top with 5. Were both kept,
  // 9 would still turn the lamp off.
  lamp.requests.AddStateRequest(a, 1, false);
  EXPECT_TRUE(lamp.IsOn());
}

TEST_F(StateRequestsTest, ARequestOutlivesItsSourceAndIsNotMistakenForASuccessors) {
  Lamp lamp(false);
  std::optional<Context> source(std::in_place);
  lamp.requests.AddStateRequest(*source, 0, true);
  // Destroys the source and builds a new one in the same storage, so the address alone would take
  // the two for the same.
  source.emplace();
  lamp.requests.RemoveStateRequest(*source, 0, true);
  EXPECT_TRUE(lamp.IsOn());
  // Requests of a vanished source can still be removed through the walk, and the removal happens
  // while the walk is going on.
  lamp.requests.ForEachStateRequest(
      [&](auto from, int priority, bool state) { lamp.requests.RemoveStateRequest(from, priority, state); });
  EXPECT_FALSE(lamp.IsOn());
}

TEST_F(StateRequestsTest, AComponentRunsOnlyWhileNoSourceDisablesIt) {
  JobObject& component = Add<JobObject>();
  auto& neighbour = component.Owner().AddComponent<ResourceManager>();
  // Nothing has disabled the component yet, so this leaves no trace: no helper component is added.
  Extensions::EnableBehaviour(component, true, a);
  EXPECT_FALSE(component.GetComponent<BehaviourEnabler>());

  Extensions::EnableBehaviour(component, false, a);
  Extensions::EnableBehaviour(component, false);
  Extensions::EnableBehaviour(neighbour, false, a);
  // Withdraws the request of a only. The one made without a source counts separately and still
  // keeps the component off.
  Extensions::EnableBehaviour(component, true, a);
  EXPECT_FALSE(component.IsEnabled());
  Extensions::EnableBehaviour(component, true);
  // Requests are kept for each component, so the neighbour on the same object stays off until its
  // own are cleared.
  EXPECT_TRUE(component.IsEnabled() && !neighbour.IsEnabled());
  Extensions::ClearEnableRequests(neighbour);
  EXPECT_TRUE(neighbour.IsEnabled());
}

}  // namespace
