/*
 * Plays generated tones through the sound facade and checks them by ear, so to speak: the engine
 * renders to a loopback, and the levels of three known frequencies are read from the mix. Other
 * checks look at the mixer's decibels, at the audio sources handed back and at the order in which
 * completion callbacks fire. The fixture writes the tones, restarts the engine with them, loads a
 * set-up and waits until the facade has started. Game time stands still from then on, so fades,
 * delays and completions have to run on real time.
 */
#include "presentation/sound/sound_facade.h"

#include "core/data/global_defines.h"
#include "platform/audio/audio_listener.h"
#include "platform/content/resources.h"
#include "platform/time/time.h"
#include "presentation/sound/make_audio_listener_follow_this_on_awake.h"
#include "support/run_test.h"
#include "support/sound.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The pitches lie far apart, so that each can be measured in the mix without the others.
constexpr float WALTZ = 300, JIG = 700, BELL = 1100;  // hertz
constexpr char RETRIGGER[] = "SoundSpawnBehaviourRetrigger";

// Bell and Gong share a clip but differ in volume and priority. Empty has no clip, and Stray names
// a mixer that is not among the channels. The pool of 4 is small enough to be filled in a test.
constexpr std::string_view SET_UP = R"([{"name": "Sound", "components": {"SoundFacade": {
  "mixerMusicMaster": {},
  "mixerMusicTrack1": {"volumeParameter": "Music1Volume"},
  "mixerMusicTrack2": {"volumeParameter": "Music2Volume"},
  "sfxMixerChannels": [{"mixer": {"name": "SFX", "volumeParameter": "SFXVolume"}}],
  "oneShotPoolSize": 4,
  "music": [{"audioClips": ["waltz"]}, {"audioClips": ["jig"]}],
  "soundEffectGroups": [
    {"soundGroupName": "Bell", "audioClips": ["bell"], "volume": 0.5, "poolPriority": 1},
    {"soundGroupName": "Gong", "audioClips": ["bell"], "poolPriority": 3},
    {"soundGroupName": "Empty"},
    {"soundGroupName": "Stray", "audioClips": ["bell"], "mixer": {"name": "Elsewhere"}}
  ]}}}])";

class SoundFacadeTest : public RunTest {
 protected:
  // The order matters: the files and the audio option must be there before Restart, and the scene
  // after it. The two steps let the facade start up, as it plays nothing before that.
  SoundFacadeTest() {
    content.Write("sounds/waltz.wav", MakeTone(WALTZ, 1, 2));
    content.Write("sounds/jig.wav", MakeTone(JIG, 1, 2));
    // The bell lasts half a second, which the waiting times in the tests below rely on.
    content.Write("sounds/bell.wav", MakeTone(BELL, 0.5, 2));
    options.audio = EngineOptions::Audio::LOOPBACK;
    Restart();
    LoadScene(SET_UP);
    Step(2);
    sound = SoundFacade::_pInstance();
    Time::SetScale(0);  // nothing here may depend on game time
  }

  // The levels of the waltz, the jig and the bell over the next tenth of a second, as shares of their own.
  Vector3 Hear() {
    // Two steps let recent changes reach the mix, and the first TakeMix throws away what was
    // rendered up to then. Six more steps give the tenth of a second that is measured.
    Step(2);
    TakeMix();
    Step(6);
    const std::vector<Vector2> mix = TakeMix();
    // Only the left side is read. The factor of 2 makes a tone at full volume come out as 1.
    return Vector3(LevelOf(WALTZ, mix).x, LevelOf(JIG, mix).x, LevelOf(BELL, mix).x) * 2.0f;
  }

  // Track 1 is x and track 2 is y. Full volume is 0 dB and a silent track stands at -80.
  static Vector2 MusicLevels() { return {AudioMixer::Decibels("Music1Volume"), AudioMixer::Decibels("Music2Volume")}; }
  bool IsTrackPlaying(int track) { return Get<AudioSource>(Format("Music{}", track)).IsPlaying(); }

  // The callback keeps a pointer to the fixture, and its order in the list shows when it was
  // called relative to others.
  SoundCompletion Note(std::string name) {
    return [this, name](const SoundFacadeSoundEffectInfo&) { completed.push_back(name); };
  }

  ISoundFacade::Sources Bells() const {
    // The list starts with one empty handle, so the query must clear it: a leftover would upset
    // the exact comparisons.
    ISoundFacade::Sources sources(1);
    sound->GetAllPlayingAudioSourcesByClipName("bell", sources);
    return sources;
  }

  Handle<SoundFacade> sound;
  std::vector<std::string> completed;
};

auto Heard(float waltz, float jig, float bell) { return IsNear(Vector3(waltz, jig, bell), 0.02f); }

TEST_F(SoundFacadeTest, ACrossFadeAndTheMuteFlagAreHeardInTheMix) {
  sound->PlayMusic("waltz");
  EXPECT_THAT(Hear(), Heard(1, 0, 0));

  sound->PlayMusic("jig", 2);
  StepFor(1);
  // Halfway through the 2 seconds both tracks stand at the same level, and -10.72 dB is a factor
  // of about 0.29.
  EXPECT_THAT(MusicLevels(), IsNear(Vector2(-10.72f), 0.05f));
  const Vector3 midway = Hear();
  // Hear itself takes 8 steps, during which the fade goes on: the waltz sinks below 0.29 and the
  // jig rises above it.
  EXPECT_THAT(midway, IsNear(Vector3(0.23f, 0.36f, 0), 0.04f));
  StepFor(1);
  EXPECT_THAT(Hear(), Heard(0, 1, 0));
  // A track that has faded out is stopped, not left running in silence.
  EXPECT_FALSE(IsTrackPlaying(1));

  sound->PlayLoopingSFX("Bell");
  GameDefines::GlobalDefines::_pIsMute(true);
  EXPECT_TRUE(sound->_pMusicMuted());
  EXPECT_EQ(Hear(), Vector3());
  // The flag is global, so it is set back here. Music and bell are both heard again, which shows
  // that muting did not stop them.
  GameDefines::GlobalDefines::_pIsMute(false);
  EXPECT_THAT(Hear(), Heard(0, 1, 0.5f));
}

TEST_F(SoundFacadeTest, TheCurrentMusicIsNotRestartedUnlessAskedEvenWhileItFadesOut) {
  // A negative fade time counts as none, so the level is full at once.
  sound->PlayMusic("waltz", -1);
  // Had this restarted the music, it would have moved to the other track, as the forced restart
  // below does.
  sound->PlayMusic("waltz");
  EXPECT_EQ(MusicLevels(), Vector2(0, -80));
  sound->PlayMusic("waltz", 0, true);
  EXPECT_EQ(MusicLevels(), Vector2(-80, 0));

  sound->FadeMusicOut(0.5f);
  // The waltz is still the current music while it fades, so this call changes nothing and the fade
  // runs to its end.
  sound->PlayMusic("waltz");
  StepFor(0.6);
  EXPECT_FALSE(IsTrackPlaying(1) || IsTrackPlaying(2));
  // Once the fade is over there is no current music, and the same name starts again.
  sound->PlayMusic("waltz");
  EXPECT_TRUE(IsTrackPlaying(1));
}

TEST_F(SoundFacadeTest, AFadeGoesOnFromWhereTheLastStoodAndOutlivesAHardSwitch) {
  sound->PlayMusic("waltz", 1);
  StepFor(0.25);
  const Vector2 before = MusicLevels();
  sound->PlayMusic("jig", 1);
  Step();
  // The waltz was only a quarter into its fade in. Fading it out must begin from that level, as a
  // jump to 0 dB would be audible.
  EXPECT_NEAR(MusicLevels().x, before.x, 0.1);

  sound->PlayMusic("waltz");
  Step();
  // The switch has no fade time, yet a step later track 1 is still below full volume: the running
  // fade carries on and brings the waltz back up.
  EXPECT_LT(MusicLevels().x, -1);
  StepFor(1);
  EXPECT_EQ(MusicLevels(), Vector2(0, -80));
  EXPECT_TRUE(IsTrackPlaying(1) && !IsTrackPlaying(2));
}

TEST_F(SoundFacadeTest, EffectsReuseTheLastReturnedElementAndMakeNoObjects) {
  const size_t children = sound->Owner().Children().size();
  // Elements are taken from the end of the pool, so of 0 to 3 the last goes first.
  EXPECT_EQ(sound->PlayOneShotSFX("Bell", 0, Note("first"))->Name(), "OneShotSFXPool3");
  EXPECT_EQ(sound->PlayOneShotSFX("Bell", 0, Note("second"))->Name(), "OneShotSFXPool2");
  ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
  // Both bells began together, but their completions are handled one step apart.
  EXPECT_THAT(completed, ElementsAre("first"));
  Step();
  // A group without clips still takes an element, the one returned last, and completes soon after
  // instead of failing.
  EXPECT_EQ(sound->PlayOneShotSFX("Empty", 0, Note("empty"))->Name(), "OneShotSFXPool2");
  Step(3);
  EXPECT_THAT(completed, ElementsAre("first", "second", "empty"));
  EXPECT_EQ(sound->Owner().Children().size(), children);
}

TEST_F(SoundFacadeTest, AFullPoolGivesUpItsEarliestSoundOfStrictlyLowerPriority) {
  sound->PlayOneShotSFX("Gong");
  const Handle<AudioSource> weakest = sound->PlayOneShotSFX("Bell", 0, Note("taken over"));
  sound->PlayOneShotSFX("Bell", 0, Note("spared"));
  sound->PlayOneShotSFX("Gong");
  // The pool is full, and a Bell of priority 1 may not push out another of priority 1. The caller
  // gets an empty handle.
  EXPECT_FALSE(sound->PlayOneShotSFX("Bell"));
  // The Gong, with priority 3, takes the element of the earlier of the two Bells.
  EXPECT_EQ(sound->PlayOneShotSFX("Gong"), weakest);
  EXPECT_THAT(Bells(), ElementsAre(testing::_, weakest, testing::_, testing::_));  // in its old place
  StepFor(1);
  // The sound that was pushed out does not report completion, so callers cannot count on their
  // callback. A refused sound gives no warning either.
  EXPECT_THAT(completed, ElementsAre("spared"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SoundFacadeTest, BehavioursModifyASoundOfTheSameGroupInTheSamePool) {
  // With no Bell playing there is nothing to retrigger, and the sound simply starts.
  const Handle<AudioSource> source = sound->PlayOneShotSFX("Bell", 0, Note("replaced"), {}, RETRIGGER);
  StepFor(0.3);
  // One-shot and looping sounds have separate pools, so the playing one-shot is not touched and a
  // new source is used.
  EXPECT_NE(sound->PlayLoopingSFX("Bell", 0, nullptr, {}, RETRIGGER), source);
  sound->PlayOneShotSFX("Bell", 0, nullptr, {}, "SoundSpawnBehaviourIncreaseExistingVolume");
  sound->PlayOneShotSFX("Bell", 0, nullptr, {}, "SoundSpawnBehaviourIncreasePitch");
  // Both calls changed the playing source instead of starting another: its volume went from 0.5 to
  // 0.6 and its pitch from 1 to 1.1.
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
  EXPECT_FLOAT_EQ(source->pitch, 1.1f);
  EXPECT_TRUE(source->IsPlaying());

  EXPECT_EQ(sound->PlayOneShotSFX("Bell", 0, Note("restarted"), {}, RETRIGGER), source);
  StepFor(0.4);
  // By now 0.7 seconds have passed since the first start, more than the clip's 0.5, so it did
  // begin again. Its volume is back at the group's own.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0.5f);
  StepFor(0.2);
  // The callback of the replaced start is dropped.
  EXPECT_THAT(completed, ElementsAre("restarted"));
}

TEST_F(SoundFacadeTest, AnElementThatItsOwnCallbackReloadsStaysInUse) {
  // Stopping the loop calls this, which starts the same group again in the very element that is
  // being stopped. The element must then not go back to the pool, or a later sound could take it
  // while it plays.
  sound->PlayLoopingSFX("Bell", 0, [&](const SoundFacadeSoundEffectInfo& group) {
    sound->PlayLoopingSFX(group.soundGroupName, 0, Note("again"), {}, RETRIGGER);
  });
  sound->StopAllLoopingAudio();
  EXPECT_THAT(Hear(), Heard(0, 0, 0.5f));
  EXPECT_THAT(Bells(), SizeIs(1));
  sound->StopAllLoopingAudio();
  EXPECT_EQ(Hear(), Vector3());
  EXPECT_THAT(completed, ElementsAre("again"));
}

TEST_F(SoundFacadeTest, ADelayedSoundCannotBeStoppedAndTakesItsChannelsStateAsItStarts) {
  const Handle<AudioSource> source = sound->PlayLoopingSFX("Gong", 0.5f);
  // A sound that still waits for its delay is already listed as playing.
  EXPECT_THAT(Bells(), ElementsAre(source));
  // This stop comes during the delay and has no effect, as the checks below find the sound
  // started.
  sound->StopAllLoopingAudioByGroupName("Gong");
  sound->SetSFXChannelMute("SFX", true);
  StepFor(0.45);
  EXPECT_FALSE(source->IsPlaying());
  StepFor(0.1);
  // The mute was set after the call but before the start, so it must be read when the sound
  // begins.
  EXPECT_TRUE(source->IsPlaying() && source->mute);

  sound->SetSFXChannelMute("SFX", false);
  sound->SetSFXChannelVolumeScalar("SFX", 0.75f);
  // The scalar runs evenly from -80 to 0 dB, so 0.75 gives -20 dB, which is a factor of 0.1.
  EXPECT_EQ(sound->GetSFXChannelVolumeDB("SFX"), -20);
  EXPECT_THAT(Hear(), Heard(0, 0, 0.1f));
}

TEST_F(SoundFacadeTest, QueriesAndStopsTellTagsAndTargetsApart) {
  SceneObject& bird = Add<MakeAudioListenerFollowThisOnAwake>("Bird").Owner();
  const Handle<AudioSource> untagged = sound->PlayLoopingSFX("Bell", Vector3(1, 2, 3));
  const Handle<AudioSource> blank = sound->PlayLoopingSFX("Bell", 0, nullptr, "");
  const Handle<AudioSource> following = sound->PlayLoopingSFX("Bell", bird, 0, {}, "bird");
  const Handle<AudioSource> oneShot = sound->PlayOneShotSFX("Bell", bird, 0, {}, "bird");
  // No tag and an empty tag are different things, and each query finds only its own.
  EXPECT_EQ(sound->GetPlayingAudioSourceByTag(std::nullopt), untagged);
  EXPECT_EQ(sound->GetPlayingAudioSourceByTag(""), blank);
  // One-shots come before loops, and loops come in the order in which they were started.
  EXPECT_THAT(Bells(), ElementsAre(oneShot, untagged, blank, following));

  bird.SetPosition({5, 0, 0});
  Step();
  // A sound given a position stays there, while one given an object moves along with it.
  EXPECT_EQ(untagged->Owner().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(following->Owner().Position(), bird.Position());
  EXPECT_EQ(oneShot->Owner().Position(), bird.Position());
  // The bird's position as the listener locates it is zero, so the listener has moved with the
  // bird.
  EXPECT_EQ(AudioListener::Locate(bird.Position()), Vector3());

  sound->StopAllLoopingAudioByTrackedTransform(bird);
  sound->StopAllLoopingAudioByTag("");
  Step(3);
  // The one-shot stays although it follows the same bird, because these calls stop loops only. The
  // untagged loop is not matched by the empty tag.
  EXPECT_THAT(Bells(), ElementsAre(oneShot, untagged));
}

TEST_F(SoundFacadeTest, UnknownNamesWarnAndPlayNothing) {
  sound->PlayMusic("waltz");
  sound->PlayMusic("Tango");
  EXPECT_FALSE(sound->PlayOneShotSFX("Whistle"));
  EXPECT_FALSE(sound->PlayOneShotSFX("Bell", 0, nullptr, {}, "Echo"));
  EXPECT_FALSE(sound->PlayOneShotSFX("Stray"));
  sound->SetSFXChannelMute("Voices", true);
  // One warning for each bad name: Tango, Whistle, Echo, Stray and Voices. The waltz plays on, as
  // an unknown name does not stop the music.
  EXPECT_THAT(TakeWarnings(), SizeIs(5));
  EXPECT_THAT(Hear(), Heard(1, 0, 0));
}

TEST_F(SoundFacadeTest, WithoutASetUpItReportsItsMixerGroupsAndBeforeStartUpDoesNothing) {
  Restart();
  SoundFacade& bare = Add<SoundFacade>();
  // No step has run since the component was added, so it is not started. These calls must return
  // without effect, and the instance is not yet available.
  bare.PlayMusic("waltz");
  bare.FadeMusicOut(1);
  bare._pMusicMuted(true);
  EXPECT_FALSE(bare.PlayOneShotSFX("Bell"));
  EXPECT_FALSE(SoundFacade::_pInstance());
  Step(2);
  // The three are the music master and the two tracks, which SET_UP fills in. Starting up still
  // comes to its end without them.
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  EXPECT_EQ(bare._pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(SoundFacadeTest, TheGamesSetUpHasEverySoundThatTheCodeNames) {
  using namespace GameDefines::GlobalDefines;
  // With the test's own content folder gone, the game's content is used after the restart.
  options.contentFolder.clear();
  Restart();
  Instantiate(*Resources::LoadTemplate("sound"));
  Step(2);
  sound = SoundFacade::_pInstance();
  // PlayMusic returns nothing to check, so a missing piece shows up only in the warnings at the
  // end.
  for (const char* group : {MUSIC_MAIN_LOOP, MUSIC_FIDDLE1, MUSIC_FIDDLE2, MUSIC_FIDDLE3}) sound->PlayMusic(group);
  for (const char* group : {SFX_UI_BUTTON,
                            SFX_UI_SPECIAL_BUTTON,
                            SFX_UI_UNLOCK_FLOURISH,
                            SFX_MAGIC_OBJECT,
                            SFX_MAGIC_EXPLOSION,
                            SFX_COOING_BIRDS,
                            SFX_HORSE_WHINNY,
                            SFX_YAWN,
                            SFX_SMOKE_WOOSH,
                            SFX_FLOURISH,
                            SFX_THUD,
                            SFX_SNORE,
                            SFX_CHUCKLE,
                            SFX_BRUSH,
                            SFX_WOOSH,
                            SFX_YAY,
                            SFX_AWW,
                            SFX_TWINKLE_INTRO,
                            SFX_TWINKLE_MAIN_LOOP,
                            SFX_TWINKLE_OUTRO,
                            SFX_PAGE_CURL,
                            SFX_DREAM_TRANSITION}) {
    // No step runs between the calls, so the effects all ask for elements at once and each must
    // get one.
    EXPECT_TRUE(sound->PlayOneShotSFX(group)->IsPlaying()) << group;
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
