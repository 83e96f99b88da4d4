/*
 * Checks playback by two measures: how long a source reports that it is playing, and the level of
 * a tone in the mix that the loopback output collects. A test that picks an output does so through
 * Use, before it adds a source. Most sounds are generated tones of known level and length, so the
 * expected values follow from arithmetic. The speaker tests run in a child process and hand back
 * only an exit code.
 */
#include <filesystem>
#include <thread>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/loopback_output.h"
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/make_zip.h"
#include "support/run_test.h"
#include "support/sound.h"

namespace {

using Audio = EngineOptions::Audio;

constexpr float TONE = 440;
constexpr float FULL = 0.5f;  // the tone's own level

class SoundTest : public RunTest {
 protected:
  // The option is set before the restart, so that the engine comes up with the chosen output.
  void Use(Audio audio) {
    options.audio = audio;
    Restart();
  }

  AudioSource& SourceOfTone(double seconds, int channels = 1) {
    // MakeTone returns the bytes of a sound file, the same kind that other tests write to disk, so
    // this clip needs no content folder.
    AudioSource& source = Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(MakeTone(TONE, seconds, channels));
    return source;
  }

  // Once any change has settled.
  Vector2 Hear(float hertz = TONE) {
    // The mix of the first three steps is taken and dropped, which leaves only the six steps after
    // it to be measured. Without that, the level before a change would blur the one after it.
    Step(3);
    TakeMix();
    Step(6);
    return LevelOf(hertz, TakeMix());
  }

  // In a process of its own, since the library chooses its driver only once.
  void ExpectOnSpeakers(const char* driver, const std::function<bool()>& check) {
    // The threadsafe style starts the test program anew for the child and runs the test there up
    // to this statement, so no earlier test can have made the library choose a driver.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&] {
      // OpenAL Soft reads this variable when it picks its driver, so it must be set before Use
      // restarts with speakers.
      setenv("ALSOFT_DRIVERS", driver, 1);
      Use(Audio::SPEAKERS);
      const bool holds = check();
      Quit();
      // std::exit does not destroy the fixture, which is still on the stack, so its temporary
      // folders are removed by hand.
      for (const TemporaryFolder* folder : {&content, &data}) std::filesystem::remove_all(folder->Path());
      std::exit(holds ? 0 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  }

  // Measures by the real clock, so the result holds even while the time scale is 0.
  double SecondsUntilOver(const AudioSource& source) {
    const double start = Time::RealNow();
    EXPECT_TRUE(StepUntil([&] { return !source.IsPlaying(); }));
    return Time::RealNow() - start;
  }
};

auto IsLevel(float left, float right) { return IsNear(Vector2(left, right), 0.02f); }

TEST_F(SoundTest, TimingIsTheSameWithAndWithoutAMix) {
  for (const Audio audio : {Audio::NONE, Audio::LOOPBACK}) {
    for (const double length : {0.5, 9.0}) {
      SCOPED_TRACE(Format("output {}, {} s", int(audio), length));
      Use(audio);
      // Game time stands still from here on, and sounds must still run to their end.
      Time::SetScale(0);
      AudioSource& source = SourceOfTone(length);
      source.mute = true;
      source.Play();
      EXPECT_TRUE(source.IsPlaying());
      EXPECT_NEAR(SecondsUntilOver(source), length, 0.02);

      source.pitch = 2;
      source.Play();
      // At pitch 2 the clip needs only length / 2, so a pause of a whole length would outlast it.
      // That it still takes length / 2 afterwards shows that nothing played during the pause.
      Engine::Current().SetPaused(true);
      StepFor(length);
      Engine::Current().SetPaused(false);
      EXPECT_NEAR(SecondsUntilOver(source), length / 2, 0.02);

      source.loop = true;
      source.Play();
      // At pitch 2 a pass of the 9 s clip takes 4.5 s, so 5.4 s lies 0.9 s into the second pass.
      // Clearing loop lets that pass finish, which takes the remaining 3.6 s, or 0.4 of the
      // length.
      StepFor(length * 0.6);
      source.loop = false;
      EXPECT_NEAR(SecondsUntilOver(source), length * 0.4, 0.02);

      source.Play();
      source.Owner().SetActive(false);
      EXPECT_FALSE(source.IsPlaying());
    }
  }
}

// The settings pile up: each level expected here includes the changes made before it.
TEST_F(SoundTest, EverySettingIsHeardInTheMix) {
  Use(Audio::LOOPBACK);
  AudioSource& source = SourceOfTone(1, 2);
  source.loop = true;
  source.Play();
  EXPECT_THAT(Hear(), IsLevel(FULL, FULL));

  source.output = std::make_shared<AudioMixerGroup>();
  // Only the parent names a volume parameter, so the level must be found by going up from the
  // source's own group. -6.02 dB is a factor of 10^(-6.02 / 20), or one half.
  source.output->parent = std::make_shared<AudioMixerGroup>();
  source.output->parent->volumeParameter = "Master";
  AudioMixer::SetDecibels("Master", -6.02f);
  EXPECT_THAT(Hear(), IsLevel(FULL / 2, FULL / 2));
  source.volume = 0.5f;
  EXPECT_THAT(Hear(), IsLevel(FULL / 4, FULL / 4));
  // Double pitch moves the tone from 440 to 880 Hz, so from here on the level is measured there.
  source.pitch = 2;
  EXPECT_THAT(Hear(2 * TONE), IsLevel(FULL / 4, FULL / 4));
  // Panning a stereo clip moves the left channel over to the right instead of dropping it: 0.125 +
  // 0.125 = 0.25, which is FULL / 2.
  source.pan = 1;
  EXPECT_THAT(Hear(2 * TONE), IsLevel(0, FULL / 2));

  source.mute = true;
  // Silence is compared exactly, without the tolerance of IsLevel.
  EXPECT_EQ(Hear(2 * TONE), Vector2());
  // Unmuted first, so that the silence that follows can only come from the listener's volume.
  source.mute = false;
  AudioListener::SetVolume(0);
  EXPECT_EQ(Hear(2 * TONE), Vector2());
}

TEST_F(SoundTest, ASpatialSoundIsHeardFromWhereTheListenerStands) {
  Use(Audio::LOOPBACK);
  SceneObject& ears = Add<AudioListener>().Owner();
  ears.SetPosition({10, 0, 0});
  AudioSource& source = SourceOfTone(2);
  source.Owner().SetPosition({14, 0, 0});
  source.Play();
  EXPECT_THAT(Hear(), IsLevel(0.6f * FULL, 0.6f * FULL));  // mono is shared between the speakers

  source.spatialBlend = 1;
  // The source is 4 units to the right of the listener, and the default rolloff leaves a quarter
  // of the level there, all of it on the right.
  EXPECT_THAT(Hear(), IsLevel(0, FULL / 4));
  // Turning round puts the source on the left. The linear rolloff falls from full at distance 1 to
  // nothing at 7, so at 4 it gives (7 - 4) / (7 - 1) = 1/2.
  ears.SetEulerAngles({0, 180, 0});
  source.rolloffMode = AudioRolloffMode::LINEAR;
  source.maxDistance = 7;
  EXPECT_THAT(Hear(), IsLevel(FULL / 2, 0));
}

TEST_F(SoundTest, TheWaltzLoopsSampleForSampleThroughSlowFrames) {
  options.contentFolder.clear();
  Use(Audio::LOOPBACK);
  AudioSource& source = Add<AudioSource>();
  source.clip = Resources::Load<AudioClip>("main_loop");
  ASSERT_TRUE(source.clip);
  // Room for 100 s of stereo, cut down to the count that Read returns. The clip has to fit, since
  // the comparison below wraps at the size of this vector.
  std::vector<int16_t> samples(2 * 100 * LoopbackOutput::SAMPLE_RATE);
  samples.resize(source.clip->Open()->Read(samples));

  source.loop = true;
  // The frames of 0.3 s go on until two seconds past the clip's length, so that the seam of the
  // loop is part of the mix.
  source.Play();
  while (Time::RealNow() < source.clip->Length() + 2) Engine::Current().Step(0.3);

  const std::vector<Vector2> mix = TakeMix();
  float worstError = 0;
  // The first 1000 entries, where playback starts, are left out. An entry of the mix is a left and
  // right pair while samples are interleaved, so left sample i stands at 2 * i, wrapped at the
  // end: with 10 samples, i = 7 gives 14 % 10 = 4. Dividing by 32768 brings 16-bit samples to the
  // scale of the mix.
  for (size_t i = 1000; i < mix.size(); ++i) {
    worstError = std::max(worstError, std::abs(mix[i].x - samples[2 * i % samples.size()] / 32768.0f));
  }
  EXPECT_LT(worstError, 1e-3f);
}

TEST_F(SoundTest, TheSpeakersStreamWithoutFramesAndWaitWhilePaused) {
  using namespace std::chrono_literals;
  ExpectOnSpeakers("null", [&] {  // a device that keeps real time
    AudioSource& source = SourceOfTone(8.1);
    // 8.1 s at pitch 3 last 2.7 s. Had the half second of pause counted, about 2.2 s would remain,
    // and the bound of 2.5 s tells the two apart.
    source.pitch = 3;
    Engine::Current().SetPaused(true);
    source.Play();
    std::this_thread::sleep_for(500ms);
    const auto start = std::chrono::steady_clock::now();
    Engine::Current().SetPaused(false);
    // No frame is stepped here, so the stream has to be fed without them. The cap of 2000 naps, 20
    // s or more, keeps a sound that never ends from hanging the test.
    for (int naps = 0; source.IsPlaying() && naps < 2000; ++naps) std::this_thread::sleep_for(10ms);
    return !source.IsPlaying() && std::chrono::steady_clock::now() - start > 2500ms;
  });
}

TEST_F(SoundTest, WithoutASoundDeviceTheGameWarnsAndPlaysSilently) {
  ExpectOnSpeakers("absent", [&] {
    AudioSource& source = SourceOfTone(0.5);
    source.Play();
    // Exactly one warning is expected, and the silent sound must still take its 0.5 s.
    return TakeWarnings().size() == 1 && std::abs(SecondsUntilOver(source) - 0.5) < 0.02;
  });
}

TEST_F(SoundTest, ADamagedFileIsNamedAndTheRunGoesOn) {
  content.Write("sounds/broken.ogg", "OggS and then nothing of use");
  content.Write("sounds/whole.wav", MakeTone(TONE, 0.25));
  EXPECT_FALSE(Resources::Load<AudioClip>("broken"));
  EXPECT_THAT(TakeErrors(), OneWith("sounds/broken.ogg"));
  EXPECT_EQ(Resources::Load<AudioClip>("whole")->Length(), 0.25f);
}

TEST_F(SoundTest, ALongClipOnDiskHoldsNoneOfItsFileAndReadsItWhenPlayed) {
  Use(Audio::LOOPBACK);
  const std::string file = MakeTone(TONE, 9, 2);
  content.Write("sounds/long.wav", file);
  content.Write("sounds/short.wav", MakeTone(TONE, 1));
  // The bundled sound has the same bytes as the long one on disk, so only where it comes from can
  // make HoldsFile differ.
  Resources::Mount(ContentBundle::FromBytes(MakeZip({{"sounds/bundled.wav", file}})));
  const std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("long");
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->HoldsFile());
  EXPECT_EQ(clip->Length(), 9.0f);
  EXPECT_TRUE(Resources::Load<AudioClip>("short")->HoldsFile());
  EXPECT_TRUE(Resources::Load<AudioClip>("bundled")->HoldsFile());  // it outlives the bundle's unmounting

  // Room for 10 s although the clip has 9, so that reading too much would show up in the counts.
  std::vector<int16_t> expected(2 * 10 * LoopbackOutput::SAMPLE_RATE), read(expected.size());
  expected.resize(AudioClip(file).Open()->Read(expected));
  read.resize(clip->Open()->Read(read));
  EXPECT_EQ(read, expected);
  AudioSource& source = Add<AudioSource>();
  source.clip = clip;
  source.Play();
  EXPECT_THAT(Hear(), IsLevel(FULL, FULL));

  // The clip was loaded while its file existed, so the loss can only be noticed when Play opens
  // the file again. The error is reported then, and the source falls silent.
  std::filesystem::remove(content / "sounds/long.wav");
  source.Play();
  EXPECT_THAT(TakeErrors(), OneWith("sounds/long.wav"));
  EXPECT_EQ(Hear(), Vector2());
}

TEST_F(SoundTest, FramesWithSoundsPlayingAllocateNothing) {
  AudioSource& source = SourceOfTone(1);
  source.output = std::make_shared<AudioMixerGroup>();
  // Too long for the buffer inside a std::string, so that copying the name in a frame would count
  // as an allocation.
  source.output->volumeParameter = "A name too long for a short string";
  source.Play();
  // Two steps first, so that what is allocated once when a sound starts is not counted.
  Step(2);
  EXPECT_EQ(CountAllocations([&] { Step(10); }), 0u);
}

}  // namespace
