/*
 * Runs an engine on two temporary folders and advances it by hand, so time passes only in the
 * stepping methods. The engine's log goes through a callback into three lists, which the Take
 * methods empty; errors left at the end fail the test. Input helpers change the input state and
 * then step frames.
 */
#include "support/run_test.h"

#include <chrono>
#include <thread>

#include "platform/base/error.h"
#include "platform/content/resources.h"
#include "platform/content/scene_load.h"
#include "platform/storage/folders.h"

RunTest::RunTest() {
  options.contentFolder = content.Path();
  options.dataFolder = data.Path();
  options.seed = 1;
  options.onLog = [this](const LogEntry& entry) {
    // Whatever is neither a message nor a warning counts as an error.
    auto& list = entry.level == LogLevel::Message ? _messages : entry.level == LogLevel::Warning ? _warnings : _errors;
    list.push_back(entry.message);
  };
  Restart();
}

RunTest::~RunTest() {
  // Before the check, so that errors logged while the engine shuts down count too.
  Quit();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "The test did not expect these errors";
}

void RunTest::Restart() {
  Quit();
  _engine.emplace(options);
}

void RunTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

// At 60 Hz, 0.5 seconds make 30 frames.
void RunTest::StepFor(double realSeconds) { Step(Math::RoundToInt(realSeconds / Engine::MANUAL_FRAME_TIME)); }

bool RunTest::StepUntil(const std::function<bool()>& isSo, double mostSeconds) {
  for (double time = 0; time < mostSeconds; time += Engine::MANUAL_FRAME_TIME) {
    if (isSo()) return true;
    Step();
  }
  // The last Step may have made it so.
  return isSo();
}

bool RunTest::WaitUntil(const std::function<bool()>& isSo) {
  // With at least a millisecond of sleep each, this gives up after a minute or more.
  constexpr int MOST_FRAMES = 60'000;
  for (int frame = 0; frame < MOST_FRAMES; ++frame) {
    if (isSo()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _engine->Step(0.001);
  }
  return false;
}

void RunTest::UseShippedFile(std::string_view path) { content.Write(path, ShippedFile(path)); }

std::string RunTest::ShippedFile(std::string_view path) {
  Folders::Choose(options.dataFolder, "");
  std::optional<std::string> bytes = Resources::ReadFile(path);
  // Put back before value(), which throws when the file is missing.
  Folders::Choose(options.dataFolder, options.contentFolder);
  return std::move(bytes).value();
}

void RunTest::LoadScene(std::string_view objects) {
  content.Write("scenes/test.json", Format("{{\"objects\": {}}}", objects));
  if (!SceneLoad::Now("test", LoadMode::ADDITIVE)) throw Error(_errors.back());
}

// With 0 frames the loop in Drag is skipped, and with it the division by `frames`.
void RunTest::Tap(Vector2 point) { Drag(point, point, 0); }

void RunTest::Drag(Vector2 from, Vector2 to, int frames) {
  Player().FingerDown(0, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // Of 10 frames, the first moves a tenth of the way and the last lands on `to`.
    Player().FingerMove(0, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Player().FingerUp(0, to);
  Step(2);
}

void RunTest::PressKey(Key key) {
  Player().KeyChange(key, true);
  Player().KeyChange(key, false);
  Step(3);
}
