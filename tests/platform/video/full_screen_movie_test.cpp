/*
 * Plays a short generated movie and checks its length, pictures, sound and controls.
 * PlayFullScreenMovie returns when the movie is over, so a test cannot act between frames; it
 * hands Play a script instead, which a device runs from inside the call as the movie polls for
 * events. Play restarts the engine first, so options must be set before it, and its clock then
 * gives the time that the movie took. The screen and the mix are still there to be read
 * afterwards.
 */
#include "platform/video/full_screen_movie.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/loopback_output.h"
#include "platform/engine/application.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"
#include "support/make_movie.h"
#include "support/picture_test.h"
#include "support/sound.h"

namespace {

constexpr Color BACKGROUND{1, 1, 0, 1}, RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};
// For a screen of 320 by 240, so the close button is 14 from the right edge. The point on the bar
// stands for three quarters of the movie, 1.5 of its 2 seconds.
constexpr Vector2 PAUSE_BUTTON{14, 14}, CLOSE_BUTTON{306, 14}, LAST_QUARTER_OF_BAR{226, 14};

// Acts while a movie holds the frames up, at sixtieths of a second from its start.
class Viewer : public Device {
 public:
  void PollEvents() override {
    // The count goes up first, so the first poll runs entry 1 and an entry 0 would not run. The
    // entry is taken out of the map before it is called.
    if (const auto due = script.extract(++_polls)) due.mapped()();
  }

  std::map<int, std::function<void()>> script;

 private:
  int _polls = 0;
};

class MovieTest : public PictureTest {
 protected:
  using Script = std::map<int, std::function<void()>>;

  MovieTest() {
    MakeMovie(path);
    options.audio = EngineOptions::Audio::LOOPBACK;
  }

  // Gives the seconds that it took.
  float Play(MovieControlMode controls, Script script = {}, MovieScalingMode scaling = MovieScalingMode::ASPECT_FIT) {
    Restart();
    Engine::Current().AddDevice(std::make_unique<Viewer>()).script = std::move(script);
    EXPECT_TRUE(PlayFullScreenMovie("file://" + path, BACKGROUND, controls, scaling));
    // No frame of the game has passed: the whole movie ran inside the one call.
    EXPECT_EQ(Time::Frame(), 0);
    return Time::RealNow();
  }

  static std::function<void()> TapAt(Vector2 point) {
    // Holds the point by value, since the script runs after TapAt has returned.
    return [point] {
      Player().FingerDown(0, point);
      Player().FingerUp(0, point);
    };
  }

  static Color OnScreen(int x, int y) { return Graphics::ReadScreen()->GetPixel(x, y); }

  static float Level(float hertz, const std::vector<Vector2>& mix, double from) {
    constexpr int RATE = LoopbackOutput::SAMPLE_RATE;
    // Measures a tenth of a second. The mix must reach at least that far beyond the starting time,
    // as subspan does not check it.
    return LevelOf(hertz, std::span(mix).subspan(static_cast<size_t>(from * RATE), RATE / 10)).x;
  }

  // The space, colon and percent sign must survive in the URL as they are, without being decoded.
  const std::string path = data / "a movie: 100%.mp4";
};

TEST_F(MovieTest, PicturesAndSoundKeepTimeEvenWithTheGameMuted) {
  const float seconds =
      Play(MovieControlMode::HIDDEN, {{1, [] { AudioListener::SetVolume(0); }},
                                      {59, [] { EXPECT_THAT(OnScreen(160, 160), LooksLike(RED)); }},
                                      {63, [] { EXPECT_THAT(OnScreen(160, 160), LooksLike(GREEN)); }}});
  EXPECT_NEAR(seconds, 2, 0.05);
  // The last picture stays on the screen after the end.
  EXPECT_THAT(OnScreen(160, 80), LooksLike(BLUE));
  const std::vector<Vector2> mix = TakeMix();
  EXPECT_NEAR(Level(440, mix, 0.89), 0.5, 0.03);
  EXPECT_NEAR(Level(880, mix, 1.01), 0.5, 0.03);
}

TEST_F(MovieTest, EachScalingModeCoversItsShareOfTheScreen) {
  // The movie is 100 by 50. To fit, it grows by 320 / 100 = 3.2 to 320 by 160; to fill, by 240 /
  // 50 = 4.8 to 480 by 240, of which 320 by 240 show.
  const std::pair<MovieScalingMode, Vector2> CASES[] = {{MovieScalingMode::NONE, {100, 50}},
                                                        {MovieScalingMode::ASPECT_FIT, {320, 160}},
                                                        {MovieScalingMode::ASPECT_FILL, {320, 240}},
                                                        {MovieScalingMode::FILL, {320, 240}}};
  for (const auto& [mode, size] : CASES) {
    Play(MovieControlMode::HIDDEN, {{1, Application::Quit}}, mode);
    const auto picture = Graphics::ReadScreen();
    // What is not background counts as movie, so no pixel of the movie may have the background's
    // colour.
    EXPECT_EQ(320 * 240 - std::ranges::count(picture->Pixels(), Pixel::From(BACKGROUND)), size.x * size.y);
  }
}

TEST_F(MovieTest, TheControlModeDecidesWhatEndsItAndHeadlessRunsKeepTheTiming) {
  options.video = EngineOptions::Video::NONE;
  options.audio = EngineOptions::Audio::NONE;
  // The key is not released here, which gives the check for held keys below its meaning.
  const auto back = [] { Player().KeyChange(Key::ESCAPE, true); };
  // The act comes at poll 30, half a second in. A movie that ends at once takes 0.5 seconds, one
  // that ignores the act 2, and one that jumps to 1.5 has half a second left and takes 1.
  const struct {
    MovieControlMode mode;
    std::function<void()> act;
    float seconds;
  } CASES[] = {
      {MovieControlMode::HIDDEN, back, 2},
      {MovieControlMode::HIDDEN, TapAt(CLOSE_BUTTON), 2},
      {MovieControlMode::HIDDEN, Application::Quit, 0.5f},
      {MovieControlMode::CANCEL_ON_INPUT, TapAt({160, 120}), 0.5f},
      {MovieControlMode::CANCEL_ON_INPUT, back, 0.5f},
      {MovieControlMode::MINIMAL, TapAt(LAST_QUARTER_OF_BAR), 2},
      {MovieControlMode::MINIMAL, TapAt(CLOSE_BUTTON), 0.5f},
      {MovieControlMode::FULL, TapAt(LAST_QUARTER_OF_BAR), 1},
      {MovieControlMode::FULL, back, 0.5f},
  };
  for (const auto& test : CASES) {
    // The index comes from the address of the case, so the loop must go by reference; a copy would
    // not lie in the array.
    EXPECT_NEAR(Play(test.mode, {{30, test.act}}), test.seconds, 0.04) << "case " << &test - CASES;
    EXPECT_FALSE(Input::IsAnyKeyOrButtonHeld());
  }
}

TEST_F(MovieTest, PausingAndSeekingTakeTheSoundAlong) {
  // Pauses at 0.2 seconds, jumps to 1.5 while paused and goes on at 1.0, so the last half second
  // ends at 1.5. The picture must be the new one before play goes on.
  const float seconds = Play(MovieControlMode::FULL, {{12, TapAt(PAUSE_BUTTON)},
                                                      {30, TapAt(LAST_QUARTER_OF_BAR)},
                                                      {40, [] { EXPECT_THAT(OnScreen(160, 160), LooksLike(GREEN)); }},
                                                      {60, TapAt(PAUSE_BUTTON)}});
  EXPECT_NEAR(seconds, 1.5, 0.05);
  const std::vector<Vector2> mix = TakeMix();
  EXPECT_NEAR(Level(440, mix, 0.3), 0, 0.01);
  EXPECT_NEAR(Level(880, mix, 1.05), 0.5, 0.03);
}

TEST_F(MovieTest, AMovieWaitsWhileTheWindowIsMinimised) {
  MakeMovie(path, false);
  const auto setPaused = [](bool isPaused) { return [=] { Engine::Current().SetPaused(isPaused); }; };
  bool ranOn = false;
  // Two seconds are 120 polls. Ten of them pass while paused, so the movie lasts until about 130
  // and reaches entry 128, which it would not without waiting.
  Play(MovieControlMode::HIDDEN, {{10, setPaused(true)}, {20, setPaused(false)}, {128, [&] { ranOn = true; }}});
  EXPECT_TRUE(ranOn);
}

TEST_F(MovieTest, OnTheRealClockItTakesRealTime) {
  options.hasManualClock = false;
  const auto start = std::chrono::steady_clock::now();
  Play(MovieControlMode::FULL, {{1, TapAt(LAST_QUARTER_OF_BAR)}});
  // The jump leaves half a second to play, less a little slack.
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
}

TEST_F(MovieTest, AMissingOrDamagedMovieIsNamedAndTheRunGoesOn) {
  std::string damaged = *Files::Read(path);
  // Keeps the first twentieth, so the file still begins like a movie, and spoils the half after
  // it.
  std::fill_n(damaged.begin() + damaged.size() / 20, damaged.size() / 2, '\xff');
  data.Write("damaged.mp4", damaged);
  data.Write("words.mp4", "Once upon a time");
  data.Write("sound.mp4", MakeTone(440, 0.1));
  // The tone is sound without a picture. The last one names a good movie behind another protocol,
  // and that is refused as well.
  for (const std::string& url : {data / "missing.mp4", data / "damaged.mp4", data / "words.mp4", data / "sound.mp4",
                                 std::string("concat:") + path}) {
    EXPECT_FALSE(PlayFullScreenMovie(url)) << url;
    EXPECT_THAT(TakeErrors(), OneWith(url));
  }
}

}  // namespace
