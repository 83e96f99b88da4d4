/*
 * Loads a small toy whose one moving part, Body, is animated by an Animator or a ClipPlayer
 * written as scene text, and checks the poses at chosen times. Animator moves between states by
 * conditions and triggers, while ClipPlayer plays clips on request. Tests that need exact times
 * call Advance by hand; those that call Step let the frame loop do it, 60 steps to a second. The
 * clips move Body at heights from 0, 10 and 20, so its height shows which clip is playing and how
 * far it has come.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/geometry/color.h"
#include "platform/reflect/type_of.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/run_test.h"

namespace {

using testing::HasSubstr;

// A target for tracks: a property with a getter and a setter, a field that clips name without its
// underscore, and a text, which cannot be animated.
class Glowworm : public Component {
 public:
  float Brightness() const { return _brightness; }
  void Brightness(float brightness) { _brightness = brightness; }

  Color _tint;
  std::string label;

 private:
  float _brightness = 0;

  VELTO_REFLECT(Glowworm, Component, Brightness, _tint, label)
};

// Each takes a second, and the height tells them apart.
constexpr std::string_view CLIPS = R"("clips": [
  {"name": "Rise", "tracks": [["Body", "position", [[0, [0, 0, 0]], [1, [0, 1, 0]]]]]},
  {"name": "Idle", "loops": true, "tracks": [["Body", "position", [[0, [0, 10, 0]], [1, [0, 11, 0]]]]]},
  {"name": "Hop", "tracks": [["Body", "position", [[1, [0, 20, 0]]]]]}])";

class AnimationTest : public RunTest {
 protected:
  AnimationTest() { Types::Register<Glowworm>(); }

  template <class Driver>
  Driver& Load(std::string_view fields) {
    // Doubled braces stand for single ones in the formatted text. The component under test sits on
    // Toy, and the tracks find Body by its path from there.
    LoadScene(Format(R"([{{"name": "Toy", "components": {{"{}": {{{}}}}},
                           "children": [{{"name": "Body", "components": {{"Glowworm": {{}}}}}}]}}])",
                     TypeOf<Driver>().name, fields));
    _body = Scene::FindObject("Toy/Body");
    return Get<Driver>("Toy");
  }
  // Disabled, so that it moves only by hand.
  Animator& LoadAnimator(std::string_view fields) {
    return Load<Animator>(Format(R"("enabled": false, {}, {})", CLIPS, fields));
  }
  float Height() const { return _body->LocalPosition().y; }

  // A handle, since one test destroys the body while it is being animated.
  Handle<SceneObject> _body;
};

TEST(Keyframes, EaseBetweenKeysAndHoldBeyondThem) {
  const std::pair<KeyEase, float> halfway[] = {{KeyEase::LINEAR, 0.5f}, {KeyEase::STEP, 0},
                                               {KeyEase::SMOOTH, 0.5f}, {KeyEase::IN, 0.25f},
                                               {KeyEase::OUT, 0.75f},   {KeyEase::OVERSHOOT, 1.0875f}};
  for (const auto& [ease, share] : halfway) {
    // The ease belongs to the key that is being approached. Two keys share time 3, and from that
    // time on the later one counts, so the result jumps to 50.
    const Keyframe keys[] = {{1, {Vector4(10)}}, {3, {Vector4(11)}, ease}, {3, {Vector4(50)}}};
    size_t cursor = 0;
    // The cursor is carried from call to call while the time goes backwards, so it may serve as a
    // hint but must not tie the search to later keys.
    EXPECT_EQ(SampleKeys(keys, 3, cursor).x, 50);
    EXPECT_FLOAT_EQ(SampleKeys(keys, 2, cursor).x, 10 + share);
    EXPECT_EQ(SampleKeys(keys, -5, cursor).x, 10);
  }
}

TEST_F(AnimationTest, WrittenClipsSetPosesFlagsFieldsAndPropertiesWithoutAllocating) {
  Animator& animator = Load<Animator>(R"("clips": [{"name": "Glow", "loops": true, "tracks": [
    ["Body", "rotation", [[0, [0, 0, 0]], [2, [0, 360, 0]]]],
    ["Body", "scale", [[0, 1], [1, 3]]],
    ["Body", "active", [[0, true], [1, false]]],
    ["Body", "Glowworm.tint", [[0, "#000000"], [1, "#FF000000"]]],
    {"path": "Body", "property": "Glowworm.Brightness", "keys": [[0, 0], [1, 8, "IN"]]}]}])");
  Step();
  EXPECT_EQ(CountAllocations([&] { Step(20); }), 0u);

  // The longest track makes the clip 2 s long, so 0.25 is 0.5 s in: a quarter of the turn, half of
  // the tint and the scale, and 8 * 0.5 * 0.5 = 2 for the eased brightness. The turn is blended as
  // angles, because 0 and 360 are the same rotation.
  animator.Play("Glow", 0.25f);
  EXPECT_THAT(_body->Forward(), IsNear(Math::RIGHT));
  EXPECT_THAT(_body->LocalScale(), IsNear(Vector3(2)));
  EXPECT_EQ(_body->GetComponent<Glowworm>()->_tint, Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(_body->GetComponent<Glowworm>()->Brightness(), 2);
  // A flag keeps each key's value until the next key's time, and is not on or off half way there.
  EXPECT_TRUE(_body->IsActive());
  animator.Advance(0.45f);
  EXPECT_TRUE(_body->IsActive());
  animator.Advance(0.05f);
  EXPECT_FALSE(_body->IsActive());

  // Its tracks have lost their target, and the following frames must pass over them.
  _body->DestroyNow();
  Step(2);
}

TEST_F(AnimationTest, MistakesAreNamedAndTheRestStillPlays) {
  // Nearly every entry has its own mistake, and they are reported in the order expected below. The
  // last track is sound: its single number fills all three axes, so the height becomes 7, even
  // though the start state is unknown.
  Animator& animator = Load<Animator>(R"("enabled": false, "start": "Nap", "loop": ["Jig"],
    "transitions": [["Go", "Gone"], ["Go", "Go", "Speed > fast"]],
    "clips": [{"name": "Go", "tracks": [["Tail", "scale", [[0, 1]]], ["Body", "size", [[0, 1]]],
      ["Body", "Glowworm.label", [[0, 1]]], ["Body", "Glowworm.hue", [[0, 1]]], ["Body", "Lamp.tint", [[0, 1]]],
      ["Body", "scale", [[1, 1], [0, 2]]], ["Body", "position", [[0, 7]]]]}])");
  animator.Advance(0);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(HasSubstr("Tail"), HasSubstr("size"), HasSubstr("cannot be animated"),
                                   HasSubstr("hue"), HasSubstr("no Lamp"), HasSubstr("order of time"), HasSubstr("Jig"),
                                   HasSubstr("Gone"), HasSubstr("fast"), HasSubstr("Nap")));
  EXPECT_EQ(Height(), 7);
  animator.Play("Fly");
  EXPECT_THAT(TakeWarnings(), OneWith("Fly"));
}

TEST_F(AnimationTest, AnimatorTimeIsNotWrappedAndThePoseStaysWhileDisabled) {
  Animator& animator = LoadAnimator(R"("usesRealTime": true)");
  animator.Advance(2.25f);
  // No start is named, and the animator begins with Idle although Rise is the first clip.
  EXPECT_EQ(animator.CurrentState().hash, Animator::Hash("Idle"));
  // The state's time counts on through the loops, while the pose uses what is left after whole
  // rounds, 0.25.
  EXPECT_EQ(animator.CurrentState().normalizedTime, 2.25f);
  EXPECT_EQ(Height(), 10.25f);

  animator.Play("Rise", 0.5f);
  // The component is disabled, so ten frames change nothing.
  Step(10);
  EXPECT_EQ(Height(), 0.5f);

  // Game time stands still, but this animator follows real time: 60 frames add 1 s to 0.5. Rise
  // does not loop, so its pose stays at the end while the time goes on to 1.5.
  Time::SetScale(0);
  animator.SetEnabled(true);
  Step(60);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5f, 1e-4f);
  EXPECT_EQ(Height(), 1);
}

TEST_F(AnimationTest, HidingKeepsTheStateUnlessAskedToRestart) {
  Animator& animator = Load<Animator>(CLIPS);
  for (const bool restarts : {false, true}) {
    animator.restartsWhenHidden = restarts;
    animator.Play("Hop");
    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    EXPECT_EQ(animator.CurrentState().hash, Animator::Hash(restarts ? "Idle" : "Hop"));
  }
}

TEST_F(AnimationTest, ParametersStartTimedTransitions) {
  Animator& animator = LoadAnimator(R"("transitions": [["Idle", "Hop", "IsHappy & Speed > 0.1", 0.5],
                                        ["Hop", "Idle", "!IsHappy", 0], ["*", "Rise", "Jump", 0]])");
  animator.SetBool("IsHappy", true);
  animator.Advance(0);
  // Both halves of the condition must hold, and Speed has not been set yet.
  EXPECT_FALSE(animator.NextState());

  animator.SetFloat("Speed", 0.3f);
  animator.Advance(0.25f);
  EXPECT_EQ(animator.CurrentState().hash, Animator::Hash("Idle"));
  EXPECT_EQ(animator.NextState().value().hash, Animator::Hash("Hop"));
  // The transition starts and uses the whole 0.25 s, half its length. Idle has reached 10.25 and
  // Hop stands at 20, so the height is their mean.
  EXPECT_EQ(Height(), (10.25f + 20) / 2);
  animator.Advance(0.25f);
  EXPECT_EQ(animator.CurrentState().hash, Animator::Hash("Hop"));
  // Hop has been running since the transition began, not since it ended.
  EXPECT_EQ(animator.CurrentState().normalizedTime, 0.5f);

  animator.SetBool("IsHappy", false);
  animator.SetTrigger("Jump");
  // One transition is taken per call. Hop's own way to Idle goes before the one open to any state,
  // and the trigger waits until it is used.
  for (const char* state : {"Idle", "Rise"}) {
    animator.Advance(0);
    EXPECT_EQ(animator.CurrentState().hash, Animator::Hash(state));
  }
  animator.Play("Idle");
  animator.Advance(0);
  EXPECT_EQ(animator.CurrentState().hash, Animator::Hash("Idle")) << "the trigger was used up";
}

TEST_F(AnimationTest, AStateThatIsLeftAtItsEndIsNeverSeenPastIt) {
  Animator& animator = LoadAnimator(R"("states": [["Get up", "Rise", 0.5], ["Leap", "Rise", 0.5]],
                                       "transitions": [["Get up", "Idle"], ["Leap", "Idle", "", 0]])");
  // Rise at half speed takes 2 s, which is 120 frames, whether the transition has the default
  // length or none. Failing at time 1 also keeps the loop from running for ever.
  for (const char* state : {"Get up", "Leap"}) {
    animator.Play(state);
    int frames = 0;
    for (; animator.CurrentState().hash == Animator::Hash(state); ++frames) {
      ASSERT_LT(animator.CurrentState().normalizedTime, 1);
      animator.Advance(1 / 60.0f);
    }
    EXPECT_EQ(frames, 120);
  }
}

TEST_F(AnimationTest, RotationsFadeTheShortWayRound) {
  Animator& animator = Load<Animator>(R"("enabled": false, "transitions": [["A", "B", "!Wait", 1]], "clips": [
    {"name": "A", "tracks": [["Body", "rotation", [[0, [0, 10, 0]]]]]},
    {"name": "B", "tracks": [["Body", "rotation", [[0, [0, 350, 0]]]]]}])");
  // Wait was never set, so the transition starts at once and is half done. From 10 to 350 degrees
  // the short way passes 0; the long way would leave the body facing backwards.
  animator.Advance(0.5f);
  EXPECT_THAT(_body->Forward(), IsNear(Math::FORWARD));
}

TEST_F(AnimationTest, ClipPlayerEndsOnTheLastPoseAndPlaysAgainFromTheStart) {
  ClipPlayer& player = Load<ClipPlayer>(CLIPS);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.Play("Fly"));

  ASSERT_TRUE(player.PlayDefault());
  Step(30);
  // Rise is already playing, so asking again must not restart it: 30 steps have brought it to 0.5.
  player.Play("Rise");
  EXPECT_NEAR(player.Find("Rise")->normalizedTime, 0.5f, 1e-4f);
  Step(40);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Find("Rise")->normalizedTime, 1);
  EXPECT_EQ(Height(), 1);

  // The clip has ended, so this time it starts from 0 again.
  player.Play("Rise");
  player.Advance(0.25f);
  EXPECT_EQ(Height(), 0.25f);
  player.Play("Idle", PlayMode::ALONGSIDE);
  EXPECT_TRUE(player.Find("Rise")->IsPlaying());
  // The plain mode stops the other clips and rewinds them, unlike the one above.
  player.Play("Hop");
  EXPECT_FALSE(player.Find("Rise")->IsPlaying());
  EXPECT_EQ(player.Find("Rise")->normalizedTime, 0);
}

TEST_F(AnimationTest, ClipPlayerStatesTakeATimeAndASpeed) {
  ClipPlayer& player = Load<ClipPlayer>(Format(R"("start": "Rise", "loop": ["Rise"], {})", CLIPS));
  ClipPlayer::State& rise = player.States().front();
  rise.normalizedTime = 0.25f;
  rise.speed = -2;
  // 0.25 - 2 * 0.25 = -0.25, which the loop wraps round to 0.75.
  player.Advance(0.25f);
  EXPECT_EQ(Height(), 0.75f);

  // A clip that the player already has gives back its existing state instead of a second one.
  EXPECT_EQ(&player.AddClip(player.clips[0]), &rise);
  const auto extra = std::make_shared<AnimationClip>(*player.clips[2]);
  extra->SetName("Extra");
  player.AddClip(extra);
  player.SetDefaultClip("Extra");
  player.PlayDefault();
  Step();
  // The copy of Hop has one key, at time 1, and holds its value before that as well.
  EXPECT_EQ(Height(), 20);
}

}  // namespace
