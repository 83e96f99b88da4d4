/*
 * Runs the sound rig and the data blueprint rigs as a user of the scene would, by setting
 * switches, pressing buttons and typing numbers. The fixture writes the blueprints and a template
 * that the scenes refer to, so they exist before a scene is loaded. Results are read from the
 * sound facade, from the behaviours found in the scene and from the values they log as errors.
 */
#include "devtools/testrigs/test_data_blueprint_behaviour.h"
#include "devtools/testrigs/test_sf.h"
#include "platform/gui/gui.h"
#include "presentation/sound/sound_facade.h"
#include "support/run_test.h"
#include "support/sound.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TestRigsTest : public RunTest {
 protected:
  TestRigsTest() {
    // Sample inherits Float1 from Base, and its Int reaches _int1 through the member name. The
    // entry for _string1 is typed as an Int, so the copiers are expected to leave that string
    // empty.
    content.Write("texts/DataBlueprints.json", R"({
      "Base": {"properties": [{"name": "Float1", "type": "Float", "value": 2.5}]},
      "Sample": {"parentBlueprint": "Base", "properties": [
        {"name": "Int", "objectMemberName": "_int1", "type": "Int", "value": 7},
        {"name": "Float", "type": "Float", "value": 1.5}, {"name": "String", "type": "String", "value": "hay"},
        {"name": "Bool", "type": "Bool", "value": true}, {"name": "_string1", "type": "Int", "value": 3}]}})");
    content.Write("templates/sample.json",
                  R"({"components": {"TestDataBlueprintBehaviour": {"blueprintName": "Sample"}}})");
  }

  static auto Behaviours() { return Scene::FindAll<TestDataBlueprintBehaviour>(); }
  void TapText(std::string_view text) { Tap(Gui::FindText(text).value().Center()); }
};

TEST_F(TestRigsTest, SoundSwitchesWaitForTheFacadeAndActOnce) {
  TestSF& rig = Add<TestSF>();
  // The switches are set before there is a facade. They have to stay set through the two steps
  // below and act once the scene brings one.
  rig.crossfade1 = rig.muteMusic = rig.testSound = rig.testSoundRetrigger = rig.testLoop = rig.testGameMute = true;
  rig.gameChannelVolumeDB = -6;
  Step(2);

  for (const char* clip : {"drums", "ping", "force_field"})
    content.Write(Format("sounds/{}.wav", clip), MakeTone(440, 1, 2));
  LoadScene(R"([{"name": "Sound", "components": {"SoundFacade": {
    "mixerMusicMaster": {}, "mixerMusicTrack1": {}, "mixerMusicTrack2": {},
    "sfxMixerChannels": [{"mixer": {"name": "Game", "volumeParameter": "GameVolume"}}],
    "music": [{"musicGroupName": "Battle", "audioClips": ["drums"]}],
    "soundEffectGroups": [{"soundGroupName": "Test", "audioClips": ["ping"]},
                          {"soundGroupName": "LoopTest", "audioClips": ["force_field"]}]}}}])");
  Step(5);
  SoundFacade& sound = *SoundFacade::_pInstance();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_TRUE(sound._pMusicMuted() && sound.GetSFXChannelMute("Game"));
  EXPECT_EQ(sound.GetSFXChannelVolumeDB("Game"), -6);
  SoundFacade::Sources pings;
  sound.GetAllPlayingAudioSourcesByClipName("ping", pings);
  // The plain sound and the retriggered one were both asked for, yet one source is left playing.
  EXPECT_THAT(pings, SizeIs(1));

  // Each setting of testLoop changes the loop over. It already runs from the first setting, so the
  // checks see it on, off and on again.
  for (const bool isLooping : {true, false, true}) {
    EXPECT_EQ(static_cast<bool>(sound.GetPlayingAudioSourceByClipName("force_field")), isLooping);
    rig.testLoop = true;
    Step(3);
  }
}

TEST_F(TestRigsTest, TheBehaviourLogsWhatTheGettersGive) {
  LoadScene(R"([{"template": "sample"}])");
  // Values of 9898989 are the default for a number that is not found, written in six digits as a
  // float. The first two stay so even with a blueprint; without one, the other numbers fall back
  // to it as well.
  EXPECT_THAT(TakeErrors(), ElementsAre("9898989", "9.89899E+07", "7", "1.5", "INVALID", "hay", "True", "hay"));

  Add<TestDataBlueprintBehaviour>();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("9898989", "9.89899E+07", "9898989", "9.89899E+07", "INVALID", "INVALID", "False", "none"));
}

TEST_F(TestRigsTest, TheRigRunsBothCopiersOnAsManyObjectsAsAreTyped) {
  LoadScene(R"([{"name": "Rig", "components": {"DataBlueprintsTestRig": {"dbb": "@sample", "numObjects": 3}}}])");
  Step();
  TapText("Test");
  ASSERT_THAT(Behaviours(), SizeIs(3));
  for (const auto& behaviour : Behaviours()) {
    EXPECT_EQ(std::tuple(behaviour->_int1, behaviour->_float1, behaviour->_string1), std::tuple(7, 2.5f, ""));
  }

  TapText("3");
  // Each entry but the last is one character long, so a single backspace clears the field. Text
  // that is not a number keeps the former 5 objects, and a negative number gives none.
  for (const auto& [typed, count] : {std::pair("5", 5), {"x", 5}, {"0", 0}, {"2", 2}, {"-4", 0}}) {
    PressKey(Key::BACKSPACE);
    Player().TypeText(typed);
    Step();
    EXPECT_THAT(Behaviours(), SizeIs(count)) << typed;
  }
  // No objects are left at this point, so the run has nothing to copy and shows 0ms.
  TapText("Test");
  EXPECT_THAT(Gui::ShownTexts(), Contains("0ms"));
  // The behaviours made here log their values as errors, which are taken away before the test
  // ends.
  TakeErrors();
}

}  // namespace
