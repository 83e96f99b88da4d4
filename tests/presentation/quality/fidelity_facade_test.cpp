/*
 * Starts the fidelity facade on a pretend device and checks which tier it chooses and what follows
 * from it. StartOn sets the model and memory before it loads the scene, because the tier is
 * decided during start-up, and then steps two frames to let that finish. The later cases read
 * engine settings, shadows, signals and scene loaders, which go by the chosen tier.
 */
#include "presentation/quality/fidelity_facade.h"

#include "core/signals/send_signals_on_signal_by_fidelity.h"
#include "core/startup/fidelity_scene_load_initialiser.h"
#include "platform/host/host.h"
#include "platform/render/quality_settings.h"
#include "platform/time/time.h"
#include "presentation/quality/shadow_controller.h"
#include "support/run_test.h"

namespace {

class Loader : public Component, public ISceneLoader {
 public:
  bool AttemptLoadLevel(std::function<void(bool)>) override {
    wasAsked = true;
    // Records the request and declines it, so no real scene is loaded.
    return false;
  }

  bool wasAsked = false;
};

class FidelityTest : public RunTest {
 protected:
  FidelityFacade& StartOn(int megabytes, std::string_view fields = "") {
    Restart();
    // The parentheses have a special meaning in a pattern, so listing this exact name checks that
    // it is also compared as plain text.
    Host::Current().device.model = "Slate (2) Mini";
    Host::Current().device.memoryMegabytes = megabytes;
    LoadScene(Format(R"([{{"name": "Tiers", "components": {{"FidelityFacade": {{ {} }} }} }}])", fields));
    Step(2);
    return Get<FidelityFacade>("Tiers");
  }
};

TEST_F(FidelityTest, TheTierFollowsTheMemoryUnlessTheModelIsListed) {
  // Low lies below 1024 megabytes, Normal below 1536 and High from there on. A listed model is Low
  // whatever its memory. Entries may be patterns, as "Sl.te" shows; broken ones such as "(((" are
  // passed over, and an empty entry matches nothing.
  const struct {
    int megabytes;
    const char* listed;
    Fidelity tier;
  } CASES[] = {
      {1023, "", Fidelity::Low},
      {1024, "", Fidelity::Normal},
      {1535, "", Fidelity::Normal},
      {1536, R"("", "Tablet", "(((")", Fidelity::High},
      {4096, R"("Slate (2) Mini")", Fidelity::Low},
      {4096, R"("[", "Sl.te")", Fidelity::Low},
  };
  for (const auto& [megabytes, listed, tier] : CASES) {
    const FidelityFacade& facade = StartOn(megabytes, Format(R"("forceLowFiDevices": [{}])", listed));
    EXPECT_EQ(facade.fidelity(), tier) << megabytes << listed;
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_THAT(TakeWarnings(), OneWith(Format("!!! --- FIDELITY SET TO [{}] --- !!!", tier)));
  }
}

TEST_F(FidelityTest, TheTiersSettingsReachTheEngineAndTheShadows) {
  constexpr std::string_view LOW = R"("lowQualitySettings": {"shadows": "Blob", "fixedDeltaTime": 0.05})";
  for (const bool isLow : {true, false}) {
    // Just the low tier gets its own settings, so on 4096 megabytes the step keeps its usual 0.02.
    StartOn(isLow ? 512 : 4096, LOW);
    EXPECT_EQ(QualitySettings::Level(), isLow ? 0 : 2);
    EXPECT_EQ(Time::FixedStep(), isLow ? 0.05f : 0.02f);
    const Handle<SceneObject> shadow = Add<ShadowController>().Owner();
    Step();
    // Under the low tier's Blob setting the controller's object is gone after one frame; on the
    // high tier it stays.
    EXPECT_EQ(!shadow, isLow);
  }
}

TEST_F(FidelityTest, SignalsAndSceneLoadsGoByTheChosenTier) {
  for (const bool isLow : {true, false}) {
    StartOn(isLow ? 512 : 4096);
    auto& sender = Add<SendSignalsOnSignalByFidelity>();
    auto& counter = Add<SendSignalsOnSignalByFidelity>();
    // Just the low list has a receiver, so on the high tier the signal reaches nobody and the
    // count stays 0.
    sender.lowSignals.receivers.push_back({.receiver = counter.Owner()});
    sender.OnSignal();
    EXPECT_EQ(counter.signalsReceived, isLow ? 1 : 0);

    auto& job = Add<FidelitySceneLoadInitialiser>();
    Loader& low = Add<Loader>();
    job.lowFidelityLoader = low;
    // Both other tiers share a second loader, so on the high tier the request goes there and not
    // to low.
    job.mediumFidelityLoader = job.highFidelityLoader = Add<Loader>();
    Step(2);
    EXPECT_EQ(low.wasAsked, isLow);
  }
}

}  // namespace
