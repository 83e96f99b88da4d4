/*
 * Loads small paths from JSON and walks one soldier along them, stepping the game and then looking
 * at where the soldier stands, which orders it got and which behaviour its brain is left with. A
 * test gives a PathNodeGroup to VogonConstructorScriptEnter, which either refuses it or starts the
 * walk; the steps after that carry the walk on. Node positions in the JSON are relative to the
 * group, so the expected world positions are 100 further along x. The link choice is also tested
 * directly on the nodes, with no walker involved.
 */
#include <set>

#include "actors/ai/ai_test.h"
#include "actors/ai/brain/behave_base.h"
#include "actors/ai/paths/path_node_group.h"

using namespace EBehaviourCore;
using testing::ElementsAre;

namespace {

class PathsTest : public AiTest {
 protected:
  // The group stands 100 to the right of the origin.
  PathNodeGroup& LoadPath(std::string_view nodes) {
    // The doubled braces are Format's escape for single ones; the node list goes in as an
    // argument, so its own braces stay single.
    LoadScene(Format(R"([{{"position": [100, 0, 0], "name": "Path",
                           "components": {{"PathNodeGroup": {{"pathNodes": [{}]}}}}}}])",
                     nodes));
    // The scene just loaded is the last root, so a test may load several paths in turn and gets
    // the newest.
    return *Scene::Roots().back()->GetComponent<PathNodeGroup>();
  }

  // Must stay above brain, which is initialised from it.
  Soldier& walker = Enlist();
  SoldierBrain& brain = walker.Brain();
};

TEST_F(PathsTest, AWalkPassesStopsAndEndsAtHomeWithTheOldBehaviourBack) {
  PathNodeGroup& path = LoadPath(R"(
      {"position": [0, 0, 10], "nodeLinkData": [[1], [2]]},
      {"isHeadNode": true, "nodeLinkData": [[0]]},
      {"position": [10, 0, 10], "stopTimeMin": 2, "stopTimeMax": 2, "nodeLinkData": [[3]]},
      {"position": [10, 0, 20], "nodeLinkData": [[2]]})");
  // The walk has to hand control back to this behaviour at its end, so the handle is kept for
  // comparison.
  const Handle<BehaveBase> before = brain.PushBehaviour(ATTACK_RANGED, EBType::MOVE, false);
  ASSERT_TRUE(brain.VogonConstructorScriptEnter(path));
  EXPECT_EQ(walker._pPosition(), Vector3(100, 0, 0));
  // The walk starts at the head, node 1, then goes to node 0 and on to node 2, where it waits 2
  // seconds. At 3.9 seconds it has covered both stretches of 10 and is still waiting.
  StepFor(3.9);
  EXPECT_THAT(walker._pPosition(), IsNear(Vector3(110, 0, 10), 0.01f));
  StepFor(1.5);
  // The head is missing from the orders because the walker is put there without walking. Node 0
  // links back to node 1 as well, but that is the way it came.
  EXPECT_THAT(walker.orders, ElementsAre(Vector3(100, 0, 10), Vector3(110, 0, 10), Vector3(110, 0, 20)));
  EXPECT_THAT(brain._pHomePosition(), IsNear(walker._pPosition(), 0.01f));
  EXPECT_EQ(brain._pMoveBehaviour(), before);
  EXPECT_TRUE(before->_pShouldUpdate());
}

TEST_F(PathsTest, TheLastLinkIsTakenOnlyInPlaceOfTheWayBack) {
  PathNodeGroup& path = LoadPath(R"({"nodeLinkData": [[1], [2], [3]]}, {"position": [1, 0, 0]},
                                    {"position": [2, 0, 2]}, {"position": [3, 0, 9]})");
  const PathNode& hub = *path.GetHeadNode();
  // Node n stands at x = n, so the set of x values reads as the ids reached. Fifty draws make it
  // very unlikely that a possible node is missed.
  const auto reached = [&](bool allowBacklinks, int previous) {
    std::set<float> nodes;
    for (int i = 0; i < 50; ++i)
      nodes.insert(hub.GetRandomNextNode(allowBacklinks, path.GetNode(previous))->position.x);
    return nodes;
  };
  // The results fit a draw over all links but the last, where hitting the way back moves on to the
  // next link. Coming from 1, a draw of 1 becomes 2, which leaves only 2; coming from 2, a draw of
  // 2 becomes 3, which gives 1 and 3.
  EXPECT_THAT(reached(true, 1), ElementsAre(1, 2));
  EXPECT_THAT(reached(false, -1), ElementsAre(1, 2));
  EXPECT_THAT(reached(false, 1), ElementsAre(2));
  EXPECT_THAT(reached(false, 2), ElementsAre(1, 3));

  // Unlike the random choice, the choice by direction does consider the last link: node 3 at (3,
  // 0, 9) lies closer to forward than node 2 at (2, 0, 2).
  EXPECT_EQ(hub.GetNodeAndLinkNearestToDirection(true, path.GetNode(3), Math::FORWARD)->link.linkToNodeId, 3);
  EXPECT_EQ(hub.GetNodeAndLinkNearestToDirection(false, path.GetNode(3), Math::FORWARD)->node, path.GetNode(2));
  // Takes a world position: node 2 stands at (102, 0, 2), one unit away.
  EXPECT_EQ(path.GetNearestNode({102, 0, 3}), path.GetNode(2));
}

TEST_F(PathsTest, AWaryWalkerHaltsWhileItHasATarget) {
  brain.VogonConstructorScriptEnter(LoadPath(R"({"nodeLinkData": [[1, 10]]}, {"position": [0, 0, 50]})"));
  Step(10);
  Soldier& enemy = Threaten(walker, {});
  StepFor(10);
  // At the pace of the first test, 10 seconds would be enough for the whole stretch of 50.
  EXPECT_LT(walker._pPosition().z, 20);
  enemy.Hurt(100);
  StepFor(6);
  EXPECT_EQ(brain._pHomePosition(), Vector3(100, 0, 50));
}

TEST_F(PathsTest, BadDataRefusesOrEndsTheWalk) {
  EXPECT_FALSE(brain.VogonConstructorScriptEnter(nullptr));
  EXPECT_FALSE(brain.VogonConstructorScriptEnter(LoadPath("")));
  EXPECT_FALSE(brain.VogonConstructorScriptEnter(LoadPath(R"({"atNodeBehaviour": 0})")));
  for (const char* nodes :
       {R"({"nodeLinkData": [[7]]})", R"({"nodeLinkData": [[-1]]})", R"({"nodeLinkData": [[1, 99]]}, {})"}) {
    // Entering succeeds because the head node itself is sound; the walk ends when it comes to
    // follow the link, to a node that does not exist or with an unknown behaviour type.
    ASSERT_TRUE(brain.VogonConstructorScriptEnter(LoadPath(nodes)));
    Step(2);
    EXPECT_FALSE(brain._pMoveBehaviour()) << nodes;
  }
  EXPECT_THAT(TakeErrors(), OneWith("unknown Behaviour type: 99"));
  // Drops the warnings gathered so far, so that the check below sees those of the last walk alone.
  TakeWarnings();

  EXPECT_TRUE(brain.VogonConstructorScriptEnter(LoadPath(R"({"atNodeBehaviour": 11})")));
  EXPECT_THAT(TakeWarnings(), OneWith("non Vcs behaviour this should not happen, Behaviour: 11"));
}

TEST_F(PathsTest, ACopyOfAPathIsWalkedUntilItIsDestroyed) {
  SceneObject& copy = Instantiate(LoadPath(R"({"nodeLinkData": [[1]]}, {"position": [0, 0, 50]})").Owner());
  copy.SetPosition({200, 0, 0});
  brain.VogonConstructorScriptEnter(copy.GetComponent<PathNodeGroup>());
  Step(10);
  // The goal follows the copy at x = 200 and not the path it was made from at 100.
  EXPECT_EQ(walker.goal, Vector3(200, 0, 50));
  copy.Destroy();
  Step(2);
  EXPECT_FALSE(walker.goal);
  EXPECT_FALSE(brain._pMoveBehaviour());
  // A walk that is cut short does not move the home position, whereas one that reaches its end
  // does.
  EXPECT_EQ(brain._pHomePosition(), Math::ZERO);
}

}  // namespace
