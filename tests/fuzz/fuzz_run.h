#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "support/temporary_folder.h"

// The headless run that every input of a fuzzer, or every case of the replay, goes through: one engine on a manual
// clock, on empty folders of its own, made on first use and kept for the process, since starting a run for each of
// millions of inputs would leave no time for the inputs. Each target leaves the run as it found it.
class FuzzRun {
 public:
  static FuzzRun& Current();

  FuzzRun(const FuzzRun&) = delete;
  FuzzRun& operator=(const FuzzRun&) = delete;
  ~FuzzRun();

  // Ends the run as quitting does, and begins another on the same folders. What a target made is then gone.
  void Restart();
  // Counts the runs, so that what a target sets up once can tell that it has gone.
  int RunNumber() const { return _runNumber; }

  void Step(int frames = 1);
  // False when it is still not so after that many frames.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& isSo, int mostFrames = 600);
  // For work outside the frame, such as a server or a thread: frames are a millisecond long on the clock, and a tenth
  // of that in real time, which is plenty for a loopback server.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& isSo, int mostFrames = 60'000);

  // Copies a file of the game's own content, such as "assets/scrambler_settings.json", into `content`.
  void UseShippedFile(std::string_view path);

  // What was logged as an error or an exception since it was last taken.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryFolder content;
  TemporaryFolder data;

 private:
  FuzzRun();

  EngineOptions _options;
  std::vector<std::string> _errors;
  std::optional<Engine> _engine;
  int _runNumber = 0;
};

// A broken rule of the reader under test. It escapes the target, which libFuzzer reports as a crash and the replay as
// a failure.
void FuzzCheck(bool isSo, std::string_view rule, std::string_view detail = "");
