/*
 * Keeps one run for the whole process and steps its engine by hand for the targets. The engine
 * logs into an error list that outlives a restart, so a target has to take the errors before it
 * ends, or the next input would be blamed for them. Both waits work by stepping: they test the
 * condition before each frame and once more after the last.
 */
#include "fuzz/fuzz_run.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "online/online_types.h"
#include "platform/content/resources.h"
#include "platform/storage/folders.h"
#include "platform/text/format.h"

FuzzRun& FuzzRun::Current() {
  static FuzzRun run;
  return run;
}

FuzzRun::FuzzRun() {
  RegisterOnlineTypes();
  _options.contentFolder = content.Path();
  _options.dataFolder = data.Path();
  _options.seed = 1;
  _options.onLog = [this](const LogEntry& entry) {
    if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) _errors.push_back(entry.message);
  };
  Restart();
}

void FuzzRun::Restart() {
  _engine.reset();
  _engine.emplace(_options);
  // The constructor's own start makes this 1.
  ++_runNumber;
}

FuzzRun::~FuzzRun() { _engine.reset(); }

void FuzzRun::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

bool FuzzRun::StepUntil(const std::function<bool()>& isSo, int mostFrames) {
  for (int frame = 0; frame < mostFrames; ++frame) {
    if (isSo()) return true;
    Step();
  }
  return isSo();
}

bool FuzzRun::WaitUntil(const std::function<bool()>& isSo, int mostFrames) {
  for (int frame = 0; frame < mostFrames; ++frame) {
    if (isSo()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    _engine->Step(0.001);
  }
  return isSo();
}

void FuzzRun::UseShippedFile(std::string_view path) {
  Folders::Choose(data.Path(), "");
  const std::optional<std::string> bytes = Resources::ReadFile(path);
  // Set back before the throw below, so that a missing file does not leave the run on the wrong
  // folders.
  Folders::Choose(data.Path(), content.Path());
  if (!bytes) throw std::runtime_error(Format("The game has no {}", path));
  content.Write(path, *bytes);
}

void FuzzCheck(bool isSo, std::string_view rule, std::string_view detail) {
  if (!isSo)
    throw std::logic_error(detail.empty() ? Format("Broken: {}", rule) : Format("Broken: {} ({})", rule, detail));
}
