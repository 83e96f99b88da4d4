/*
 * Checks the global settings by changing what they depend on: the mute hook and audio listener,
 * the localisation document, the overlay, the device and the layer names. Restart begins a new run
 * within a test, which shows what is reset or worked out afresh.
 */
#include "core/data/global_defines.h"

#include "core/data/localisation/localisation_facade.h"
#include "core/services/core_hooks.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/error.h"
#include "platform/host/host.h"
#include "support/run_test.h"

namespace {

using namespace GameDefines::GlobalDefines;
using GlobalDefinesTest = RunTest;

TEST_F(GlobalDefinesTest, MutingReachesTheListenerAndTheMusicAndEndsWithTheRun) {
  bool isMusicMuted = false;
  CoreHooks::Current().onMuteSet.Add([&](bool isMute) { isMusicMuted = isMute; });
  _pIsMute(true);
  EXPECT_TRUE(_pIsMute() && isMusicMuted);
  EXPECT_EQ(AudioListener::Volume(), 0);
  Restart();
  EXPECT_FALSE(_pIsMute());
}

TEST_F(GlobalDefinesTest, TextsFallBackToLocalisation) {
  content.Write("texts/localisation.json", R"({"localisation": {"Languages": {"list": "EN"},
    "Url": {"PrivacyPolicyURL": {"EN": "privacy"}, "CookiePolicyURL": {"EN": "cookies"}},
    "VersionCheck": {"MinVersion": {"EN": "Too old"}}}})");
  // Reading a text does not start the facade by itself, so there is no fallback until Instance is
  // called.
  EXPECT_EQ(_pUrlPrivacy(), std::nullopt);
  LocalisationFacade::Instance();
  _pUrlPrivacy("set");
  EXPECT_EQ(_pUrlPrivacy(), "set");
  // The marker means not set and brings the localised text back.
  _pUrlPrivacy(INVALID_STRING);
  EXPECT_EQ(_pUrlPrivacy(), "privacy");
  EXPECT_EQ(_pUrlCookies(), "cookies");
  // An absent value is kept as it is for the address, while the exit message treats it as not set
  // and falls back.
  _pUrlCookies(std::nullopt);
  _pExitAppMessage(std::nullopt);
  EXPECT_EQ(_pUrlCookies(), std::nullopt);
  EXPECT_EQ(_pExitAppMessage(), "Too old");
}

TEST_F(GlobalDefinesTest, FollowsTheOverlayTheDeviceAndTheLayers) {
  struct Overlay : Trackable, IInGameOverlay {
    bool IsShownInGame() const override { return isShown; }
    bool isShown = false;
  };
  // The optional lets the overlay be destroyed midway; the hook must then read as no overlay
  // instead of reaching a dead object.
  std::optional<Overlay> overlay(std::in_place);
  CoreHooks::Current().inGameOverlay = *overlay;
  EXPECT_FALSE(_pIsInGame());
  overlay->isShown = true;
  EXPECT_TRUE(_pIsInGame());
  overlay.reset();
  EXPECT_FALSE(_pIsInGame());

  Host::Current().device.graphicsDevice = "PowerVR SGX 544MP";
  EXPECT_TRUE(_pUseSimpleRenderingEffects() && !_pUseLowNumberOfCameras());

  // A layer name nobody has defined gives the empty mask. The name is set only after a restart, so
  // nothing here covers naming a layer once the mask has been read.
  EXPECT_EQ(INTERACTIVE_OBJECT_RAYCAST_MASK(), LayerMask());
  Restart();
  Layers::SetName(31, "InteractiveObject");
  EXPECT_EQ(INTERACTIVE_OBJECT_RAYCAST_MASK(), LayerMask::Of(31));
}

TEST_F(GlobalDefinesTest, ParsesAnEnumerationInAnyCaseOrFailsItsCaller) {
  EXPECT_EQ(ParseEnum<Fidelity>("lOW"), Fidelity::Low);
  // Digits are taken as the underlying value, so 1 gives Normal.
  EXPECT_EQ(ParseEnum<Fidelity>("1"), Fidelity::Normal);
  EXPECT_THROW(ParseEnum<Fidelity>("Ultra"), Error);
  EXPECT_THAT(TakeErrors(), OneWith("Value: Ultra, Enum: Fidelity, Exeption: "));
}

}  // namespace
