/*
 * Runs the program frame by frame: Run paces the frames, Step makes one, and Update, inside it,
 * takes the scene through its steps. Step first gathers input and advances transfers and scene
 * loads, then updates, draws, and finally finishes destruction. Devices are called at set stages
 * in between. Both the destructor and a failed constructor end in Dismantle, which frees the place
 * for the next engine.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/run_local.h"
#include "platform/content/scene_load.h"
#include "platform/engine/application.h"
#include "platform/geometry/random.h"
#include "platform/input/input_state.h"
#include "platform/net/transfer.h"
#include "platform/platform.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration PAUSED_NAP{0.05};

constinit Engine* current = nullptr;
// A type that a signal handler may write. It is not run-local, so the clearing in the constructor
// does not lose a signal that came earlier.
volatile std::sig_atomic_t wasToldToStop = 0;

bool ShouldStop() { return Application::IsQuitRequested() || wasToldToStop; }

void KeepToTargetRate(Stopwatch::time_point frameStart) {
  const int rate = Application::TargetFrameRate();
  // At a rate of 50, a frame that took 8 ms sleeps for 12 more, and one that took 30 ms does not
  // sleep.
  if (rate > 0) std::this_thread::sleep_until(frameStart + Duration(1.0 / rate));
}

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
  if (current) throw Error("Only one engine can run at a time");
  RunLocalBase::ClearAll();
  current = this;
  try {
    Log::OnEntry().Add(_options.onLog);
    RegisterPlatformTypes();
    // A file past the process's size limit is a write that fails, with its reason, as on a full disk: the system
    // would kill the game for it instead.
    std::signal(SIGXFSZ, SIG_IGN);
    Folders::Choose(_options.dataFolder, _options.contentFolder);
    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
    if (_options.hasManualClock) Clock::Current().SetManualDate(DateTime::UtcNow());
    AddPlatformDevices(*this);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the cleaning up is done here;
    // otherwise `current` would stay set and refuse every later engine. The check above stands
    // outside the try, so that it leaves the running engine alone.
    Dismantle();
    throw;
  }
}

Engine::~Engine() {
  // Components hear of the quit while IsPlaying is still true, and are destroyed once it is false.
  // Preferences are saved after that, so that what they store on the way out is kept, and before
  // the run-local state is cleared.
  World::Current().SendQuit();
  _isEnding = true;
  World::Current().DestroyAllRoots();
  Preferences::SaveBeforeEnd();
  Dismantle();
}

// Run-local values may hold a device's resources, and a device may touch run-local state as it goes.
void Engine::Dismantle() {
  RunLocalBase::ClearAll();
  while (!_devices.empty()) {
    // Taken out of the list before it is destroyed, so that FindDevice cannot return a device that
    // is half gone. `current` stays set until the last one has ended.
    const std::unique_ptr<Device> newest = std::move(_devices.back());
    _devices.pop_back();
  }
  RunLocalBase::ClearAll();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw Error("No engine is running");
  return *current;
}

void Engine::Step(double realSeconds) {
  constexpr double SHORTEST_FRAME = 1e-6;
  // A step of 0 or less counts as a microsecond, so that no frame has zero length.
  Clock::Current().BeginFrame(std::max(SHORTEST_FRAME, realSeconds));
  ForEachDevice(&Device::PollEvents);
  InputState::Current().BeginFrame();
  Transfer::AdvanceAll();
  SceneLoad::AdvanceQueue();
  ForEachDevice(&Device::AfterInput);
  TakeNewSize(false);

  Update();

  ForEachDevice(&Device::BeforeDraw);
  ForEachDevice(&Device::Draw);
  ForEachDevice(&Device::Present);
  Scheduler::Current().ResumeEndOfFrameRoutines();
  World::Current().FinishDestruction();
  Preferences::SaveIfDue();
}

void Engine::Update() {
  World& world = World::Current();
  while (Clock::Current().BeginFixedStep()) {
    world.RunStep(FrameStep::FIXED_TICK);
    ForEachDevice(&Device::AfterFixedStep);
  }
  world.RunFirstFrames();
  world.RunStep(FrameStep::TICK);
  Scheduler::Current().RunDueCalls();
  Scheduler::Current().ResumeRoutines();
  world.RunFirstFrames();  // again, so that what this frame made is not drawn before it has set itself up
  world.RunStep(FrameStep::ANIMATE);
  world.RunStep(FrameStep::LATE_TICK);
}

void Engine::QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasToldToStop = 1; });
}

void Engine::Run(std::optional<int> frameLimit) {
  Stopwatch::time_point lastFrame = Stopwatch::now();
  // Without a limit the comparison is always unequal, so the frames go on; a limit of 0 makes
  // none. Pauses do not count towards it.
  for (int frames = 0; frames != frameLimit && !ShouldStop();) {
    if (_isPaused) {
      std::this_thread::sleep_for(PAUSED_NAP);
      // Still polled while paused, since a device may be what reports the end of the pause.
      ForEachDevice(&Device::PollEvents);
      continue;
    }
    const Stopwatch::time_point now = Stopwatch::now();
    const Duration elapsed = now - std::exchange(lastFrame, now);
    Step(_options.hasManualClock ? MANUAL_FRAME_TIME : elapsed.count());
    // With a manual clock there is no waiting, and frames follow as fast as they can be made.
    if (!_options.hasManualClock) KeepToTargetRate(now);
    ++frames;
  }
}

bool Engine::ListenWithoutFrame() {
  ForEachDevice(&Device::PollEvents);
  InputState::Current().BeginFrame();
  TakeNewSize(false);
  return !ShouldStop();
}

void Engine::SetSize(int width, int height) {
  // At least 1 each way, so 0 by 0 becomes 1 by 1. If several sizes come before the next frame,
  // the last one counts.
  _newSize = {std::max(1, width), std::max(1, height)};
  // With no input waiting, the size can change at once. Otherwise it is held in _newSize until
  // Step or ListenWithoutFrame has passed that input on.
  if (!InputState::Current().IsWaiting()) return TakeNewSize(true);
  InputState::Current().ReportShape(ReportedSize());
}

Vector2 Engine::ReportedSize() const {
  const auto [width, height] = _newSize.value_or(std::pair(_options.width, _options.height));
  return Vector2(width, height);
}

void Engine::TakeNewSize(bool hasSceneSeenInput) {
  if (!_newSize) return;
  const Vector2 was(_options.width, _options.height);
  std::tie(_options.width, _options.height) = *std::exchange(_newSize, std::nullopt);
  InputState::Current().FollowWindow(was, Vector2(_options.width, _options.height), hasSceneSeenInput);
}

void Engine::SetFocus(bool hasFocus) {
  // The exchange stores the new state and yields the old, so a repeated report stops here.
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  if (!hasFocus) InputState::Current().ReleaseAll();
  World::Current().SendFocusChanged(hasFocus);
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  for (const auto& device : _devices) device->OnPauseChanged(isPaused);
  World::Current().SendPauseChanged(isPaused);
  // Saved after the components have heard of the pause, so that what they store in answer is
  // included.
  if (isPaused) Preferences::Save();
}

void Engine::ForEachDevice(void (Device::*stage)()) {
  // Goes by index and reads the size afresh, because a device may add another during its call,
  // which can move the list's storage. The new one is then called in the same round.
  for (size_t i = 0; i < _devices.size(); ++i) Guarded(nullptr, [&] { (_devices[i].get()->*stage)(); });
}
