/*
 * Sends signals from components loaded as JSON to a listening component and compares what it
 * heard. The fixture keeps one listener named "Ear" and loads each sender under the name "Sender",
 * so receivers can be given as paths. Tests trigger the sender by message, by direct call, by
 * physics or simply by loading it. Taking what was heard also empties the list, so a later check
 * sees only newer signals.
 */
#include "core/services/core_hooks.h"
#include "core/signals/send_signals_on_gui_event.h"
#include "core/signals/send_signals_on_signal.h"
#include "platform/animation/clip_player.h"
#include "platform/reflect/type_of.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has one method for each kind of argument, so an entry shows which method was called and with
// what.
struct Ear : Component {
  void OnSignal() { heard.push_back("signal"); }
  void OnText(const std::string& text) { heard.push_back(text); }
  void OnSender(Handle<Component> sender) { heard.push_back("from " + sender->Name()); }

  std::vector<std::string> heard;

  VELTO_REFLECT(Ear, Component, OnSignal, OnText, OnSender)
};

class SignalsTest : public RunTest {
 protected:
  SignalsTest() {
    Types::Register<Ear>();
    ear = Add<Ear>("Ear");
  }

  // The components of an object named "Sender".
  void LoadSender(std::string_view components) {
    // Doubled braces come out as single ones in the JSON; the lone pair is replaced by the
    // components.
    LoadScene(Format(R"([{{"name": "Sender", "components": {}}}])", components));
    sender = Scene::FindObject("Sender");
  }

  std::vector<std::string> TakeHeard() { return std::exchange(ear->heard, {}); }

  Handle<Ear> ear;
  Handle<SceneObject> sender;
};

TEST_F(SignalsTest, DeliversEachKindOfArgumentAndGoesOnPastAMissingReceiver) {
  // Of the five receivers the first has no target and warns, and the second names a method Ear
  // lacks and is passed over. The third falls back to OnSignal. In the last, receiveSender takes
  // precedence over the String argument.
  LoadSender(R"({"SendSignalsOnAwake": {"signals": {"receivers": [
    {"action": "Lost"},
    {"receiver": "/Ear", "action": "Unknown"},
    {"receiver": "/Ear"},
    {"receiver": "/Ear", "action": "OnText", "altArgType": "String", "stringArg": "hello"},
    {"receiver": "/Ear", "action": "OnSender", "receiveSender": true, "altArgType": "String"}]}}})");
  EXPECT_THAT(TakeHeard(), ElementsAre("signal", "hello", "from Sender"));
  EXPECT_THAT(TakeWarnings(), ElementsAre(R"(No receiver of signal "Lost" on object Sender (SendSignalsOnAwake))"));
}

TEST_F(SignalsTest, ADelayedSignalWakesItsSenderAndWaitsInGameTime) {
  LoadSender(R"({"SendSignalsOnSignal": {"signals": {"receivers": [{"receiver": "/Ear", "delay": 0.5}]}}})");
  sender->SetActive(false);
  // The sender is inactive here, so it has to be woken for the delay to run at all.
  sender->GetComponent<SendSignalsOnSignal>()->OnSignal();
  // Clearing the list must not cancel a signal already on its way.
  sender->GetComponent<SendSignalsOnSignal>()->signals.receivers.clear();
  // At half speed the 0.5 seconds of game time take 1 second of stepping: nothing after 0.9,
  // delivered by 1.1.
  Time::SetScale(0.5f);
  StepFor(0.9);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  StepFor(0.2);
  EXPECT_THAT(TakeHeard(), ElementsAre("signal"));
}

TEST_F(SignalsTest, OnlyOnceHoldsWhenAReceiverSignalsBack) {
  // The first receiver is the sender itself, so it is signalled again while still sending. It must
  // count as used before it sends, or it would call itself without end and reach Ear more than
  // once.
  LoadSender(
      R"({"SendSignalsOnSignal": {"signals": {"onlyOnce": true, "receivers": [{"receiver": "."}, {"receiver": "/Ear"}]}}})");
  sender->SendMessage("OnSignal");
  sender->SendMessage("OnSignal");
  EXPECT_THAT(TakeHeard(), ElementsAre("signal"));
}

TEST_F(SignalsTest, ACounterSendsFromItsCountOnwardsByTheTierOfTheMoment) {
  // The tier can be changed between signals, which shows that it is read on sending and not when
  // the component loads.
  struct : Trackable, IFidelitySource {
    Fidelity fidelity() const override { return tier; }
    Fidelity tier = Fidelity::Low;
  } source;
  CoreHooks::Current().fidelitySource = source;
  LoadSender(R"({"SendSignalsOnSignalByFidelity": {"signalCount": 2,
    "lowSignals": {"receivers": [{"receiver": "/Ear", "action": "OnText", "altArgType": "String", "stringArg": "low"}]},
    "highSignals": {"receivers": [{"receiver": "/Ear"}]}}})");
  // One of two signals, so nothing is sent yet. The second sends the low set, and the third sends
  // again without counting afresh.
  sender->SendMessage("OnSignal");
  EXPECT_THAT(TakeHeard(), IsEmpty());
  sender->SendMessage("OnSignal");
  EXPECT_THAT(TakeMessages(), ElementsAre(">> Sender got all 2 signal(s) it needed to send its signals"));
  // The component disables itself once the count is reached, yet the next message must still get
  // through to it.
  EXPECT_FALSE(sender->GetComponent<Component>()->IsEnabled());
  source.tier = Fidelity::Normal;
  sender->SendMessage("OnSignal");
  EXPECT_THAT(TakeHeard(), ElementsAre("low", "signal"));
}

TEST_F(SignalsTest, ScreenEventsSendByKindAndState) {
  using enum SendSignalsOnGUIEvent::GUIEvent;
  auto& events = Add<SendSignalsOnGUIEvent>();
  events.signals.receivers.push_back({ear->Owner()});
  // Whether it sends on being activated with false and with true, and on being deactivated with false and with true.
  for (const auto& [kind, always, expected] : {std::tuple{None, false, "1001"},
                                               {Both, true, "1111"},
                                               {ScreenActivated, false, "1000"},
                                               {ScreenDeactivated, true, "0011"}}) {
    events.guiEvent = kind;
    events.always = always;
    std::string sent;
    for (const char* method : {"SendOnScreenActivated", "SendOnScreenDeactivated"}) {
      for (const bool isActive : {false, true}) {
        events.Owner().SendMessage(method, Value::Of(isActive));
        // Adds the number of signals heard, one digit per call. Without always, an activation
        // sends only when passed false and a deactivation only when passed true, so None gives
        // 1001 and ScreenActivated 1000. With always the flag is ignored, as in 0011.
        sent += ToText(TakeHeard().size());
      }
    }
    EXPECT_EQ(sent, expected);
  }
}

TEST_F(SignalsTest, AReferenceForwardsByNameAndReportsWhatIsMissing) {
  LoadSender(R"({"SendSignalReference": {"reference": "Ear"}})");
  // The argument names the method to call on the referenced object.
  sender->SendMessage("OnSignal", "OnSignal");
  EXPECT_THAT(TakeHeard(), ElementsAre("signal"));
  sender->SendMessage("OnSignal", "Unknown");
  EXPECT_THAT(TakeErrors(), OneWith("Unknown"));
  // An inactive object is not found by name, so the error is about the reference and not about the
  // method.
  ear->Owner().SetActive(false);
  sender->SendMessage("OnSignal", "OnSignal");
  EXPECT_THAT(TakeErrors(), ElementsAre("Signal reference [Ear] not found -> cannot send signal [OnSignal]"));
}

TEST_F(SignalsTest, ATriggerAnswersOnlyItsLayer) {
  Layers::SetName(5, "Guests");
  // The second trigger names a layer that does not exist and must answer nobody, not fall back to
  // some other layer. With Stranger ignored too, exactly one signal is left.
  LoadSender(R"({"SphereCollider": {"isTrigger": true},
    "SendSignalsOnTrigger": {"layer": "Guests", "signals": {"receivers": [{"receiver": "/Ear"}]}},
    "SendSignalsOnTrigger#2": {"layer": "Unknown", "signals": {"receivers": [{"receiver": "/Ear"}]}}})");
  LoadScene(R"([{"name": "Stranger", "components": {"SphereCollider": {}}},
                {"name": "Guest", "layer": "Guests", "components": {"SphereCollider": {}}}])");
  Step(5);
  EXPECT_THAT(TakeHeard(), ElementsAre("signal"));
}

TEST_F(SignalsTest, ASignalPlaysTheDefaultClipAndWarnsOfAnUnknownOne) {
  // The suffix allows two components of one type on an object. The first names no clip and plays
  // the default one; the second asks for one the player lacks and only warns.
  LoadSender(R"({"ClipPlayer": {"clips": [{"name": "Wave"}]},
    "AnimateOnSignal": {}, "AnimateOnSignal#2": {"animName": "Bow"}})");
  sender->SendMessage("OnSignal");
  EXPECT_TRUE(sender->GetComponent<ClipPlayer>()->Find("Wave")->IsPlaying());
  EXPECT_THAT(TakeWarnings(), ElementsAre("[AnimateOnSignal] Failed to play animation Bow"));
}

TEST_F(SignalsTest, ObjectDestroyLooksNamesUpOnlyOnce) {
  LoadSender(R"({"ObjectDestroy": {"objects": ["Late", "Ear"]}})");
  sender->SendMessage("OnSignal");
  // Late appears after the first signal, when its name has already been looked up in vain. The
  // second signal does not look again, so it survives while Ear is destroyed.
  const Handle<SceneObject> late = SceneObject::Create("Late");
  sender->SendMessage("OnSignal");
  Step();
  EXPECT_TRUE(late && !ear);
}

}  // namespace
