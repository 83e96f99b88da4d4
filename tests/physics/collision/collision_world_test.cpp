/*
 * Drives a CollisionWorld2d through whole passes and checks which pairs meet, in what order, and
 * what their owners are told. Bodies write down notices, and the fixture's Pass runs one update
 * and takes those gathered since the last taking, so a notice left untaken turns up in the next
 * comparison. Unless a test gives other extents, a circle has radius 1 and a box reaches 1 from
 * its centre, so two circles meet when their centres are less than 2 apart. Later tests call back
 * into the world from its own callbacks, delete owners in mid pass, feed it bad numbers, and cover
 * queries, the tree's debug focus, repeatability and the profiler.
 */
#include <bit>
#include <map>

#include "physics/collision/collision_profiler.h"
#include "physics/collision/collision_test.h"
#include "platform/base/error.h"
#include "platform/collision/collision.h"
#include "platform/gui/gui.h"
#include "platform/render/immediate.h"
#include "support/allocation_counter.h"

namespace VeltoPhysics {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Group;

class CollisionWorldTest : public CollisionTest {
 protected:
  // Circles, but boxes for the static ones.
  Body& Place(std::string name, Group group, Vector2 position, Vector2 extents = {1, 1}) {
    Body& body =
        Make(std::move(name), group, group == STATIC ? ColliderShape::Box : ColliderShape::Sphere, position, extents);
    world->AddCollider(body.collider);
    // A pass leaves a dirty tree as it is, so the rebuild is done here, before a test runs one.
    if (world->_pIsStaticCollisionTreeDirty()) world->RefreshStaticCollisionTree();
    // Drops the notices of the adding itself, so that Pass reports what the pass caused.
    TakeNotices();
    return body;
  }

  // Gives the notices that it sent.
  std::vector<std::string> Pass() {
    world->OnUpdate(0.1f);
    return TakeNotices();
  }

  std::vector<std::string> Contacts() {
    std::vector<std::string> pairs;
    for (const Contact2d* contact : world->Contacts()) {
      pairs.push_back(Body::NameOf(*contact->ColliderA()) + "-" + Body::NameOf(*contact->ColliderB()));
    }
    return pairs;
  }

  // The result is written into a list that the fixture keeps, so a second call overwrites the
  // first one's colliders; the names returned are a separate copy.
  std::vector<std::string> Overlapping(const Bounds2d& bounds, CollisionWorld2d::QueryScope scope = {}) {
    world->FindOverlappingColliders(bounds, scope, _found);
    return Names(_found);
  }

  static constexpr Bounds2d EVERYWHERE{{-99, -99}, {99, 99}};
  // An optional, so that a test can build the world anew with other sizes or destroy it before its
  // bodies. The last number is the size of the contact buffer.
  std::optional<CollisionWorld2d> world{std::in_place, 8, 2, 32};

 private:
  std::vector<ColliderPtr> _found;
};

TEST_F(CollisionWorldTest, AContactBeginsPersistsAndEnds) {
  Body& a = Place("a", LARGE, {0, 0});
  Body& b = Place("b", LARGE, {1.5f, 0});
  // The centres are 1.5 apart and the radii add up to 2, so the circles overlap by 0.5. Both
  // owners are told, and a contact that merely goes on, as in the next pass, tells nobody.
  EXPECT_THAT(Pass(), ElementsAre("a meets b", "b meets a"));
  EXPECT_THAT(Pass(), IsEmpty());

  const Contact2d& contact = *b.collider->FindContactWith(*a.collider);
  EXPECT_EQ(contact.State(), ContactState::Persist);
  EXPECT_EQ(contact.GetPosition(*a.collider), Vector2(0.5f, 0));
  EXPECT_EQ(contact.GetPosition(*b.collider), Vector2(0, 0));
  EXPECT_EQ(contact.GetNormal(*b.collider), Vector2(1, 0));
  // The line is 2 long and runs against b's normal from the position at 0.5, so it ends at 0.5 - 2
  // = -1.5.
  world->DebugRenderContacts(AsItIs, 2);
  EXPECT_EQ(Immediate::Lines().back().to, Vector3(-1.5f, 0, 0));

  b.collider->Position({5, 0});
  EXPECT_THAT(Pass(), ElementsAre("a leaves b", "b leaves a"));
  // The reference may still be read after the contact has ended; its state then says that it is no
  // longer in use.
  EXPECT_EQ(contact.State(), ContactState::Null);
  EXPECT_THAT(a.collider->ContactList(), IsEmpty());
}

TEST_F(CollisionWorldTest, GroupsDecideWhoMeetsAndDynamicContactsComeFirstReversingEachPass) {
  // Culling would drop contacts that lie behind another surface, and this test wants the full list
  // of pairs.
  world->IsOcclusionCullingEnabled(false);
  Place("wall", STATIC, {0, 0});
  // Overlaps the first wall by 0.1, yet two static colliders give no contact.
  Place("wall2", STATIC, {-1.9f, 0});
  Place("L", LARGE, {1.5f, 0});
  Place("M", LARGE, {3.4f, 0});
  Place("s", SMALL, {1.5f, 1});
  // Overlaps s, 1.5 away, but not L, 2.5 away. Two small ones are not paired, so t stays out of
  // the lists.
  Place("t", SMALL, {1.5f, 2.5f});
  Pass();
  EXPECT_THAT(Contacts(), ElementsAre("L-M", "s-L", "s-wall", "L-wall"));
  Pass();
  // Just the dynamic part has turned round; the static contacts still follow it in their old
  // order.
  EXPECT_THAT(Contacts(), ElementsAre("s-L", "L-M", "s-wall", "L-wall"));

  // With these two off, what remains is large against large.
  world->IsSmallDynamicCollisionEnabled(false);
  world->IsStaticCollisionEnabled(false);
  Pass();
  EXPECT_THAT(Contacts(), ElementsAre("L-M"));
}

TEST_F(CollisionWorldTest, TheMatrixTheFilterAndEitherOwnerCanRefuseAPair) {
  Body& a = Place("a", LARGE, {0, 0});
  Body& b = Place("b", LARGE, {1.5f, 0});
  b.layer = 3;
  Collision::SetLayersCollide(0, 3, false);
  EXPECT_THAT(Pass(), IsEmpty());
  // Back to the first layer, so that the matrix cannot be what refuses the pair in the next two
  // parts.
  b.layer = 0;

  // The filter takes itself away while it is being called, so the world has to survive losing the
  // callable in mid call. It also leaves no filter behind for the part after it.
  world->_pCollisionFilter([&](const Collider2d&, const Collider2d&) {
    world->_pCollisionFilter(nullptr);
    return false;
  });
  EXPECT_THAT(Pass(), IsEmpty());

  Vector2 normalOfB;
  // One refusal is enough, but b is asked as well, and it sees the normal from its own side,
  // pointing from a towards b.
  a.onDetected = [](const Collision2d::Result&) { return false; };
  b.onDetected = [&](const Collision2d::Result& result) {
    normalOfB = result._normal;
    return true;
  };
  EXPECT_THAT(Pass(), IsEmpty());
  EXPECT_EQ(normalOfB, Vector2(1, 0));
}

TEST_F(CollisionWorldTest, AContactBehindAnotherSurfaceIsCulled) {
  Body& floor = Place("floor", STATIC, {0, -1}, {5, 1});
  Place("ball", SMALL, {0, 0.5f});
  // Uses up the meeting of ball and floor, so that the next pass could report nothing but the
  // buried box.
  Pass();
  // Its nearest corner is (0.2, -0.1), about 0.63 from the ball's centre and so within its radius,
  // but it lies 0.1 below the floor's top at y = 0. A trigger hides nothing, so the contact begins
  // once the floor becomes one.
  Place("buried", STATIC, {1.2f, -1.1f});
  EXPECT_THAT(Pass(), IsEmpty());
  floor.collider->IsTrigger(true);
  EXPECT_THAT(Pass(), ElementsAre("ball meets buried", "buried meets ball"));
}

TEST_F(CollisionWorldTest, APairGoesWithoutWhenThePoolIsEmpty) {
  world.emplace(8, 2, 1);
  // Neighbours overlap by 0.5 and the outer two are 3 apart, so two pairs ask for the one contact.
  // The first gets it, which makes two notices, and the other is passed over with a warning.
  for (const float x : {0.0f, 1.5f, 3.0f}) Place("ball", LARGE, {x, 0});
  EXPECT_EQ(Pass().size(), 2);
  EXPECT_THAT(
      TakeWarnings(),
      ElementsAre(
          "[ContactManager2d] Failed to allocate contact.  Consider increasing contact buffer size (currently 1)"));
}

TEST_F(CollisionWorldTest, RequestsDuringAPassWaitForItsEndAndTheLastOneWins) {
  Place("old", LARGE, {0, 0});
  // Made but not added, so these three enter the world only through the requests below.
  Body& late = Make("late", LARGE, ColliderShape::Sphere, {1, 0});
  Body& brief = Make("brief", LARGE, ColliderShape::Sphere, {1, 0});
  Body& friendOfLate = Make("friend", LARGE, ColliderShape::Sphere, {9, 0});
  // Runs while the waiting requests are being worked off and asks for that work again from inside.
  // The friend must still be added in the same round, and once.
  late.onAddRemove = [&] {
    world->AddCollider(friendOfLate.collider);
    world->ProcessCollidersPendingAddRemove();
  };
  // The handler reads its token by reference when a pass calls it, after Add has returned. It
  // removes itself so that the second pass does not repeat the requests.
  const EventToken token = world->_pOnBeginCollisionDetection().Add([&] {
    world->AddCollider(brief.collider);
    world->AddCollider(late.collider);
    world->RemoveCollider(brief.collider);
    // The answer already counts the waiting requests, although the lists do not change until the
    // pass is over.
    EXPECT_TRUE(world->IsColliderAdded(late.collider));
    EXPECT_FALSE(world->IsColliderAdded(brief.collider));
    world->_pOnBeginCollisionDetection().Remove(token);
  });
  // Brief keeps the place of its first request but is given its last one, so it is removed ahead
  // of late and never added. Nobody meets late yet, because it came in after the pairs were
  // tested.
  EXPECT_THAT(Pass(), ElementsAre("brief removed", "late added", "friend added"));
  EXPECT_THAT(Pass(), ElementsAre("old meets late", "late meets old"));

  // Outside a pass the request is carried out at once. Adding a collider a second time sends the
  // notice again but does not list it twice.
  world->AddCollider(friendOfLate.collider);
  EXPECT_THAT(TakeNotices(), ElementsAre("friend added"));
  EXPECT_THAT(Overlapping(EVERYWHERE), ElementsAre("old", "late", "friend"));
}

TEST_F(CollisionWorldTest, LongListsKeepTheirOrderAndTheirMembership) {
  std::vector<ColliderPtr> expected;
  for (int i = 0; i < 100; ++i) expected.push_back(Place(ToText(i), SMALL, {0, 0}).collider);
  for (int i = 0; i < 300; ++i) {
    // A copy, not a reference: erasing from the vector below would shift other elements under a
    // reference while it is being compared.
    const ColliderPtr collider = expected[Random::Int(0, static_cast<int>(expected.size()))];
    // It is already in the world, so a single removal has to undo both adds.
    world->AddCollider(collider);
    world->RemoveCollider(collider);
    ASSERT_FALSE(world->IsColliderAdded(collider));
    std::erase(expected, collider);
    // Every fourth round leaves its collider out, 75 of 300, so 25 remain. In the other rounds it
    // comes back at the end of the list, and the rest keep their order.
    if (i % 4 == 0) continue;
    world->AddCollider(collider);
    expected.push_back(collider);
  }
  EXPECT_EQ(Overlapping(EVERYWHERE), Names(expected));
}

TEST_F(CollisionWorldTest, CollidersChangeGroupOnlyWhenAllowedButCanAlwaysBeRemoved) {
  Body& crate = Place("crate", STATIC, {0, 0});
  Body& ball = Place("ball", SMALL, {9, 0});
  const CollisionWorld2d::QueryScope dynamic{.isIncludeStatic = false};
  std::swap(crate.group, ball.group);
  Pass();
  // The owners now claim the opposite groups, but the pass leaves both colliders in the lists they
  // were added to.
  EXPECT_THAT(Overlapping(EVERYWHERE, dynamic), ElementsAre("ball"));

  world->IsStaticDynamicChangesAllowed(true);
  Pass();
  // Dynamic colliders are listed first, so crate now leads. Ball is found among the static ones
  // even though the tree has not been rebuilt yet.
  EXPECT_THAT(Overlapping(EVERYWHERE), ElementsAre("crate", "ball"));
  EXPECT_THAT(Overlapping(EVERYWHERE, dynamic), ElementsAre("crate"));
  EXPECT_TRUE(world->_pIsStaticCollisionTreeDirty());

  world->IsStaticDynamicChangesAllowed(false);
  // The groups now disagree with the lists again. Removal must find each collider where it really
  // is, not where its owner's group would put it.
  std::swap(crate.group, ball.group);
  world->RemoveCollider(crate.collider);
  world->RemoveCollider(ball.collider);
  EXPECT_THAT(Overlapping(EVERYWHERE), IsEmpty());
}

TEST_F(CollisionWorldTest, ARemovedColliderOutlivesItsOwnerUntilItsContactsEnd) {
  Body& ball = Place("ball", LARGE, {0, 1.5f});
  Body& floor = Place("floor", STATIC, {0, 0});
  // Weak, so that the test itself does not keep the collider alive.
  const std::weak_ptr<Collider2d> collider = floor.collider;
  Pass();
  world->RemoveCollider(floor.collider);
  Delete(floor);
  // The ball's centre is 1.5 above the floor's and should be 1 + 1 = 2, so it is still pushed up
  // by 0.5 although the floor's owner is gone.
  EXPECT_EQ(ball.collider->DoSimpleCollisionResponse(0, 0).deltaPos, Vector2(0, 0.5f));
  // The removal was noted before the owner was deleted. By the time the contact ends there is no
  // owner left to name or to tell, so the ball alone reports it, and the collider is let go.
  EXPECT_THAT(Pass(), ElementsAre("floor removed", "ball leaves gone"));
  EXPECT_TRUE(collider.expired());
}

TEST_F(CollisionWorldTest, OwnersMayVanishInMidPassAndTheWorldMayGoFirst) {
  Body& wall = Place("wall", STATIC, {-1.5f, 0});
  Body& bomb = Place("bomb", LARGE, {0, 0});
  Body& victim = Place("victim", LARGE, {1, 0});
  const std::weak_ptr<Collider2d> colliders[] = {wall.collider, bomb.collider, victim.collider};
  // Deletes all three owners, its own among them, and then still accepts the pair. The world must
  // not report a contact to any of them.
  bomb.onDetected = [&](const Collision2d::Result&) {
    for (const Body* body : {&wall, &bomb, &victim}) Delete(*body);
    return true;
  };
  EXPECT_THAT(Pass(), IsEmpty());
  // The colliders are checked after the rebuild, since the static tree may hold on to the wall
  // until then.
  world->RefreshStaticCollisionTree();
  for (const auto& collider : colliders) EXPECT_TRUE(collider.expired());

  Body& survivor = Place("survivor", LARGE, {0, 0});
  Place("other", LARGE, {1, 0});
  Pass();
  // The world goes first here, so it must end its contacts and detach the colliders that outlive
  // it.
  world.reset();
  EXPECT_FALSE(survivor.collider->World());
  EXPECT_THAT(survivor.collider->ContactList(), IsEmpty());
}

TEST_F(CollisionWorldTest, AnOwnerMayQueryOrRebuildTheTreeWhileItIsAsked) {
  Place("left", STATIC, {-1.5f, 0});
  Place("right", STATIC, {1.5f, 0});
  Place("far", STATIC, {50, 0});
  // Called while the tree is being searched for the ball. The query and the rebuild both work on
  // that same tree, and the search must still find the box on either side, once each.
  Place("ball", SMALL, {0, 0}).onDetected = [&](const Collision2d::Result&) {
    EXPECT_THAT(Overlapping({{49, 0}, {50, 1}}), ElementsAre("far"));
    world->RefreshStaticCollisionTree();
    return true;
  };
  Pass();
  EXPECT_THAT(Contacts(), ElementsAre("ball-left", "ball-right"));
}

TEST_F(CollisionWorldTest, ErrorsAndBadNumbersSpoilOnlyTheirOwnColliders) {
  for (const float bad : {NOT_A_NUMBER, ENDLESS, -ENDLESS}) {
    // Nine colliders with unusable positions, one for each value in each group. The rotation is
    // set as well, so that it takes part in working out their bounds.
    for (const Group group : {STATIC, SMALL, LARGE}) Place("bad", group, {bad, bad}).collider->Rotation(1);
  }
  Place("faulty", LARGE, {-1.5f, 0}).onDetected = [](const Collision2d::Result&) -> bool { throw Error("owner"); };
  Body& ball = Place("ball", LARGE, {0, 0});
  Place("wall", STATIC, {1.5f, 0});
  world->_pOnEndCollisionDetection().Add([](float) { throw Error("handler"); });
  EXPECT_THAT(Pass(), Contains("ball meets wall"));
  // The owner that threw counts as having refused, so the wall is the ball's one contact.
  EXPECT_EQ(ball.collider->ContactList().size(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("owner"), HasSubstr("handler")));

  // Taking effect at once shows that the pass was closed properly despite the handler's error;
  // otherwise the request would still be waiting.
  world->RemoveCollider(ball.collider);
  EXPECT_THAT(TakeNotices(), ElementsAre("ball removed"));
}

TEST_F(CollisionWorldTest, QueriesKeepToTheirScope) {
  Place("wall", STATIC, {3, 0});
  Place("large", LARGE, {9, 0}).layer = 5;
  Place("small", SMALL, {6, 0}).collider->IsTrigger(true);
  Collision::SetLayersCollide(1, 5, false);
  // The query goes by bounds, and touching is enough: large's circle does not reach the corner (8,
  // 1), but its bounds do. The order is small, large, static.
  EXPECT_THAT(Overlapping({{4, 1}, {8, 2}}), ElementsAre("small", "large", "wall"));
  // The matrix keeps layer 1 from large's layer 5, and small is a trigger, which leaves the wall.
  EXPECT_THAT(Overlapping(EVERYWHERE, {.layer = 1, .isIncludeTriggers = false}), ElementsAre("wall"));
  EXPECT_THAT(Overlapping({{9, 1}, {0, -1}}), IsEmpty());

  std::vector<CollisionWorld2d::RaycastHit> hits;
  const auto lengths = [&](const Ray2d& ray, bool isSorted) {
    world->DoRaycast(ray, {}, isSorted, hits);
    std::vector<float> all;
    for (const auto& hit : hits) all.push_back(hit._length);
    return all;
  };
  // Each surface lies 1 before its centre, so centres at 6, 9 and 3 give 5, 8 and 2 in list order.
  EXPECT_THAT(lengths({{0, 0}, {16, 0}}, false), ElementsAre(5, 8, 2));
  EXPECT_THAT(lengths({{0, 0}, {16, 0}}, true), ElementsAre(2, 5, 8));
  EXPECT_THAT(lengths({{NOT_A_NUMBER, 0}, {16, 0}}, true), ElementsAre(2, 5, 8));
}

TEST_F(CollisionWorldTest, TheDebugFocusLapsesWithItsNode) {
  for (const float x : {0.0f, 5.0f}) Place("wall", STATIC, {x, 0});
  world->DebugInitStaticCollisionTreeFocus();
  for (int i = 0; i < 2; ++i) world->DebugStaticCollisionTreeFocusDown(true);
  // Two steps down end at the root's front child. The rebuild makes that focus lapse instead of
  // leaving it on a node of the old tree, and steps up from no focus end at the root.
  EXPECT_EQ(world->_debugStaticCollisionTreeFocus().Get(), world->StaticCollisionTree().Infront());
  world->RefreshStaticCollisionTree();
  EXPECT_FALSE(world->_debugStaticCollisionTreeFocus());
  for (int i = 0; i < 2; ++i) world->DebugStaticCollisionTreeFocusUp();
  EXPECT_EQ(world->_debugStaticCollisionTreeFocus().Get(), &world->StaticCollisionTree());
}

TEST_F(CollisionWorldTest, ASeededWorldGivesTheSameContactsInTheSameOrderWhereverItLiesInMemory) {
  // Keeps the first run's bodies alive during the second, so that the second cannot be given the
  // same addresses.
  std::deque<ScatteredWorld> layouts;
  const auto play = [&] {
    Random::Seed(7);
    ScatteredWorld& scattered = layouts.emplace_back(200, 60, 20);
    std::map<const Collider2d*, uint32_t> numbers;
    for (const auto* bodies : {&scattered.boxes, &scattered.circles}) {
      // Numbers the colliders in order of creation, boxes 0 to 199 and circles 200 to 279. The
      // history can then name them without holding an address, which would differ between runs.
      for (const PlainBody& body : *bodies) numbers.emplace(body.collider.get(), numbers.size());
    }
    const auto loaded = scattered.Load();
    std::vector<uint32_t> history;
    for (int step = 0; step < 120; ++step) {
      scattered.Step(*loaded);
      for (const Contact2d* contact : loaded->Contacts()) {
        // The penetration is kept bit for bit, so even a difference in the last place makes the
        // runs unequal.
        history.insert(history.end(), {numbers[contact->ColliderA()], numbers[contact->ColliderB()],
                                       std::bit_cast<uint32_t>(contact->Penetration())});
      }
    }
    // By now 120 steps have let the buffers grow to their working size.
    EXPECT_EQ(CountAllocations([&] { scattered.Step(*loaded); }), 0);
    return history;
  };
  const std::vector<uint32_t> first = play();
  // Three numbers are stored for each contact, so this asks for more than 100 and keeps two empty
  // histories from passing as equal.
  EXPECT_GT(first.size(), 300);
  EXPECT_TRUE(play() == first);
}

TEST_F(CollisionWorldTest, TheProfilerShowsEachFramesSectionsAndCounters) {
  // Three small and four large ones make 3 * 4 = 12 mixed pairs and 4 * 3 / 2 = 6 large ones. The
  // circles at x = 0 are the one mixed pair near enough for the circle test.
  for (int i = 0; i < 3; ++i) Place("small", SMALL, {10 * i, 1});
  for (int i = 0; i < 4; ++i) Place("large", LARGE, {30 * i, 0});
  CollisionProfiler::SetEnabled(true);
  Step();
  // The pass lies between two steps, and the second step shows what was gathered since the first.
  Pass();
  Step();
  ASSERT_EQ(Gui::ShownTexts().size(), 1);
  EXPECT_THAT(Gui::ShownTexts()[0],
              testing::MatchesRegex("root.*\n\tcollision_world_update.*\n\t\tcollision_detection.*"
                                    "\n\t\t\tsmall_dynamic_collision.*num_small_dynamic_pairs:12\n"
                                    ".*num_small_dynamic_tests:12\n.*num_passed_bounds_test:2\n"
                                    ".*num_circle_circle_tests:1\n.*num_large_dynamic_pairs:6\n.*on_end.*"));

  CollisionProfiler::SetEnabled(false);
  Pass();
  Step();
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  EXPECT_THAT(CollisionProfiler::Dump(), testing::MatchesRegex("root[^\n]*\n"));
}

TEST_F(CollisionWorldTest, TheFirstProfilerToRunIsTheInstanceUntilItStops) {
  LoadScene(R"([{"name": "First", "components": {"CollisionProfiler": {"isStartEnabled": true}}},
                {"name": "Second", "components": {"CollisionProfiler": {}}}])");
  Step();
  // Stopping the profiler that is not the instance must change nothing; stopping the first one
  // turns profiling off.
  Scene::FindObject("Second")->SetActive(false);
  EXPECT_TRUE(CollisionProfiler::IsEnabled());
  Scene::FindObject("First")->SetActive(false);
  EXPECT_FALSE(CollisionProfiler::IsEnabled());

  // No profiler is running any more, so the call brings about an object of its own, which stays in
  // the scene although it is switched off again before its first step.
  CollisionProfiler::SetEnabled(true);
  CollisionProfiler::SetEnabled(false);
  Step();
  EXPECT_TRUE(Scene::FindObject("collision_profiler"));
  EXPECT_FALSE(CollisionProfiler::IsEnabled());
}

}  // namespace
}  // namespace VeltoPhysics
