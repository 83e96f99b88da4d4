/*
 * Tests how moves are started, chained, queued and ended, using tricks whose readiness and
 * completion are set by hand. Each frame the system updates the playing move and those waiting to
 * follow it, or looks for a chain to start when none plays. An Acrobat supplies the system, so
 * moves run with the actor's own step. The last test asks the same system about its animator's
 * states.
 */
#include "actors/ai/ai_test.h"
#include "actors/ai/movement/movement_system_base.h"
#include "platform/animation/animator.h"

using testing::ElementsAre;

namespace {

enum Hash : uint32_t { CROUCH = 1, HOP, LEAP, WAVE, BOW, EMPTY };
// Indexed by Hash, whose values start at 1, so the first entry is a filler. WAVE and BOW share 5
// to force a tie.
constexpr std::array PRIORITIES{0, 1, 2, 7, 5, 5, 0};

class Trick : public MoveBase {
 public:
  Trick(MovementSystemBase* system, Hash hash) : MoveBase(system), _hash(hash) {}

  int32_t _pPriority() const override { return PRIORITIES[_hash]; }
  uint32_t _pHashId() const override { return _hash; }
  bool _pHasCompleted() const override { return isComplete; }
  bool _pCanAbort() const override { return canAbort; }

  bool isComplete = false;
  bool canAbort = false;
  // Left empty, the base class decides whether the move may start.
  std::optional<bool> isReady;
  std::function<void()> onUpdate = [] {};

 protected:
  bool ShouldStart() const override { return isReady.value_or(MoveBase::ShouldStart()); }
  // The same hook serves waiting and playing, so a test can act in either phase.
  void UpdateWaitingToStart() override { onUpdate(); }
  void UpdatePlaying() override { onUpdate(); }

 private:
  Hash _hash;
};

// A crouch leads to a hop or a leap. Waving and bowing stand alone.
class Tricks : public MovementSystemBase {
 public:
  using MovementSystemBase::MovementSystemBase;

  bool _pIsJumping() const override { return false; }
  bool _pIsAttacking() const override { return false; }
  int32_t GetMovePriority(uint32_t hash) const override { return PRIORITIES[hash]; }
  std::string GetMoveNameFromHash(uint32_t hash) const override { return Format("#{}", hash); }

  Trick* crouch = CreateMove<Trick>(CROUCH);
  Trick* hop = CreateMove<Trick>(HOP);
  Trick* leap = CreateMove<Trick>(LEAP);
  Trick* wave = CreateMove<Trick>(WAVE);
  Trick* bow = CreateMove<Trick>(BOW);

 protected:
  // Needs the pointers above, so it must not run before the object is fully constructed.
  void SetUpMoveChains() override {
    crouch->_pMoveNext(hop);
    crouch->_pMoveNext(leap);
    // EMPTY has no move on purpose, to see how a chain without a beginning is handled.
    _moveChains = {{EMPTY, nullptr}, {CROUCH, crouch}, {WAVE, wave}, {BOW, bow}};
  }
};

class Acrobat : public Soldier {
 protected:
  std::unique_ptr<MovementSystemBase> CreateMovementSystemForActorTypeClass() override {
    return std::make_unique<Tricks>(this);
  }
};

class MovementTest : public AiTest {
 protected:
  uint32_t NextFramesMove() {
    Step();
    return tricks._pCurrentMoveHash();
  }

  // What the system reports as its current move while nothing plays.
  static constexpr uint32_t NO_MOVE = 9898989;
  Acrobat& acrobat = Add<Acrobat>();
  Tricks& tricks = static_cast<Tricks&>(*acrobat._pMovementSystem());
};

TEST_F(MovementTest, ACompletedMoveHandsOverToTheBestThatIsReadyOrStays) {
  ASSERT_TRUE(tricks.StartMoveChain(CROUCH));
  EXPECT_EQ(NextFramesMove(), CROUCH);
  tricks.crouch->isComplete = true;
  // The crouch is complete but nothing can follow it, so it has to stay.
  tricks.hop->isReady = tricks.leap->isReady = false;
  EXPECT_EQ(NextFramesMove(), CROUCH);
  tricks.hop->isReady = tricks.leap->isReady = std::nullopt;
  // Both followers are ready again, and the leap wins with priority 7 against 2.
  EXPECT_EQ(NextFramesMove(), LEAP);
  EXPECT_FALSE(tricks.crouch->_pIsPlaying());
  tricks.leap->isComplete = true;
  EXPECT_EQ(NextFramesMove(), NO_MOVE);
}

TEST_F(MovementTest, PlayingAbortsOrQueuesAndTheQueueGoesByPriorityThenOrder) {
  // Nothing is playing, so the wave starts straight away. It cannot be aborted, which is why the
  // bow is refused when it may not queue.
  tricks.AddMoveToQueue(WAVE);
  EXPECT_FALSE(tricks.PlayMove(BOW, true, false));
  for (const Hash hash : {CROUCH, BOW, WAVE, BOW}) EXPECT_TRUE(tricks.PlayMove(hash, true, true));

  tricks.wave->isComplete = tricks.bow->isComplete = true;
  std::vector<uint32_t> played;
  for (int i = 0; i < 6; ++i) played.push_back(NextFramesMove());
  // The first frame ends the wave. BOW and WAVE tie at 5 and go in the order they were queued, the
  // second BOW is dropped as a duplicate, and CROUCH with 1 comes last.
  EXPECT_THAT(played, ElementsAre(NO_MOVE, BOW, NO_MOVE, WAVE, NO_MOVE, CROUCH));

  tricks.crouch->canAbort = true;
  EXPECT_TRUE(tricks.PlayMove(BOW, true, false));
  EXPECT_TRUE(tricks.IsPlayingMove(BOW));
  EXPECT_FALSE(tricks.crouch->_pIsPlaying());
}

TEST_F(MovementTest, AChainStartsByItselfEvenWhenTheMapShrinksOnTheWay) {
  tricks.crouch->isReady = tricks.bow->isReady = true;
  // This drops the EMPTY entry while the system is going through its chains, so the loop must
  // survive losing an element.
  tricks.crouch->onUpdate = [&] { EXPECT_FALSE(tricks.StartMoveChain(EMPTY)); };
  tricks.wave->onUpdate = [&] { tricks.wave->isReady = true; };
  // The wave becomes ready in its own waiting update and still starts in this frame. It ties with
  // the bow and is listed first.
  EXPECT_EQ(NextFramesMove(), WAVE);
  EXPECT_THAT(TakeWarnings(), OneWith("has no chain antry. Move: #6"));
  EXPECT_FALSE(tricks.StartMoveChain(EMPTY));
  EXPECT_THAT(TakeWarnings(), OneWith("not present in dictionary. Move: #6"));
}

TEST_F(MovementTest, AMoveMayKillItsOwner) {
  tricks.StartMoveChain(CROUCH);
  tricks.QueueMove(WAVE);
  Step();
  tricks.leap->isReady = true;
  // The hop is waiting behind the crouch when it kills the owner. The leap is ready and the wave
  // is queued, and neither may start afterwards.
  tricks.hop->onUpdate = [&] { acrobat.Hurt(100); };
  // Called directly, so that the system is still there to be asked after the death.
  tricks.Update();
  EXPECT_FALSE(tricks._pIsPlayingAnyMove());
  EXPECT_FALSE(tricks._pHasQueuedMoves());
}

TEST_F(MovementTest, AnswersForTheAnimatorsStateAndBlend) {
  constexpr int IDLE = Animator::Hash("Idle");
  constexpr int RUN = Animator::Hash("Run");
  // There is no animator yet, and the answer is a plain no.
  EXPECT_FALSE(tricks.IsInAnimatorState(IDLE, 0));
  LoadScene(R"([{"name": "Body", "components": {"Animator": {"transitions": [["Idle", "Run", "Go", 1]], "clips": [
                  {"name": "Idle", "tracks": [[".", "scale", [[0, 1], [9, 2]]]]},
                  {"name": "Run", "tracks": [[".", "scale", [[0, 1], [9, 3]]]]}]}}}])");
  tricks._pAnimatorOwner(Get<Animator>("Body"));
  const auto answers = [&](int state, int layer) {
    return std::array{tricks.IsInAnimatorState(state, layer), tricks.IsBlendingIntoState(state, layer),
                      tricks.IsBlendingOutOfState(state, layer), tricks.IsBlendingOrInAnimatorState(state, layer)};
  };
  EXPECT_THAT(answers(IDLE, -1), ElementsAre(true, false, false, true));
  tricks.hop->_pAnimator()->SetTrigger("Go");
  Step(5);
  // In mid-blend the old state is still the current one. Run counts as being blended into, not as
  // the state itself.
  EXPECT_THAT(answers(IDLE, 0), ElementsAre(true, false, true, true));
  EXPECT_THAT(answers(RUN, 0), ElementsAre(false, true, false, true));
  EXPECT_THAT(answers(RUN, 1), testing::Each(false));
}

}  // namespace
