/*
 * Runs the built program as a separate process through a shell and judges it from outside, by its
 * exit code and by what it prints. Run builds the command, waits for the end and leaves standard
 * output and errors together in one string for the tests to search. Each call replaces that
 * string, so a test must look at it before the next run.
 */
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/run_test.h"

namespace {

// Starts the real program, from another working directory.
class CommandLineTest : public testing::Test {
 protected:
  // The wrapper goes in front of the program, so that env or timeout can start it. The result is
  // -1 if the shell did not exit normally, which satisfies none of the checks here.
  int Run(const std::string& arguments, const std::string& wrapper = "") {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("wishing-day");
    const std::string command =
        Format("cd / && {} '{}' --data-dir '{}' {} 2>&1", wrapper, program, folder / "data", arguments);
    std::FILE* pipe = popen(command.c_str(), "r");
    output.clear();
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TemporaryFolder folder;
  std::string output;
};

TEST_F(CommandLineTest, TheShippedGameRunsQuietly) {
  EXPECT_EQ(Run("--headless --frames 120 --seed 3 --size 1024x768"), 0);
  EXPECT_THAT(output, testing::Not(testing::AnyOf(testing::HasSubstr("Error"), testing::HasSubstr("Exception"))));
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_THAT(output, testing::StartsWith("Wishing Day "));
}

TEST_F(CommandLineTest, MistakesGetAClearMessageAndAFailure) {
  folder.Write("content/scenes/broken.json", "{\n  \"objects\": [\n}");
  const std::string headless = Format("--headless --content '{}' ", folder / "content");
  const std::pair<std::string, std::string> cases[] = {
      {"--colour", "--colour"},
      {"--size 12", "--size"},
      {"--frames -1", "--frames"},
      {"--headless --frames 0x10", "--frames: \"0x10\""},
      {"--headless --frames 1 --seed 0x10", "--seed: \"0x10\""},
      {"--headless --frames 1 --seed -1", "--seed: \"-1\""},
      {"--headless --frames 1 --size +640x480", "--size"},
      {headless + "--scene nowhere", "scenes/nowhere.json: there is no such file"},
      {headless + "--scene broken", "scenes/broken.json: parse error at line 3"},
  };
  for (const auto& [arguments, message] : cases) {
    EXPECT_GT(Run(arguments), 0) << arguments;
    EXPECT_THAT(output, testing::HasSubstr(message));
  }
}

TEST_F(CommandLineTest, NoDisplayOrNoOpenGlEs3GetsAClearMessageAndAFailure) {
  EXPECT_EQ(Run("--frames 1", "env -u SDL_VIDEODRIVER DISPLAY=:9999 WAYLAND_DISPLAY=none"), 1);
  EXPECT_THAT(output, testing::HasSubstr("Error: There is no display"));
  // SDL's dummy driver needs no screen, so this start gets past the display and stops at OpenGL ES
  // 3.
  EXPECT_EQ(Run("--frames 1", "env SDL_VIDEODRIVER=dummy"), 1);
  EXPECT_THAT(output, testing::HasSubstr("Error: The graphics driver does not offer OpenGL ES 3"));
}

TEST_F(CommandLineTest, SignalsQuitNormally) {
  for (const char* signal : {"INT", "TERM"}) {
    // Without --preserve-status, timeout would answer 124 even after a normal exit. A program that
    // ignores the signal is killed 60 seconds later, which fails the check.
    EXPECT_EQ(Run("--headless", Format("timeout --preserve-status --kill-after 60 --signal {} 2", signal)), 0)
        << signal;
  }
}

}  // namespace
