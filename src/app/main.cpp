/*
 * Parses the command line into a CommandLine, completes its engine options, registers the types,
 * and only then builds the engine, loads the first scene and runs it. A scene that fails to load
 * and a std::exception both end in EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/app_types.h"
#include "app/launch.h"

namespace {

struct CommandLine {
  EngineOptions engine;
  std::string scene = FIRST_SCENE;
  // Empty unless --frames is given. The cast to int cannot overflow, because
  // AddWholeNumberOption's default upper limit is the largest int.
  std::optional<int> frames;
  bool isHeadless = false;
};

void DescribeOptions(CLI::App& parser, CommandLine& line) {
  parser.set_version_flag("--version", "Wishing Day " GAME_VERSION);
  parser.add_flag("--fullscreen", line.engine.isFullscreen, "Fill the screen");
  DescribeRunOptions(parser, line.engine);
  parser.add_option("--scene", line.scene, "The first scene")->type_name("NAME");
  AddWholeNumberOption(
      parser, "--frames", [&line](uint64_t frames) { line.frames = static_cast<int>(frames); },
      "Quit after this many frames");
  parser.add_flag("--headless", line.isHeadless, "No window, no sound, and a manual clock at 60 Hz");
  parser.add_flag("--editor", line.engine.isEditor, "Gizmos and the developer tools");
}

}  // namespace

int main(int argc, char** argv) try {
  CommandLine line;
  CLI::App parser("Wishing Day, a story game for young children");
  DescribeOptions(parser, line);
  // The macro returns from main by itself on a parse error and after --help or --version, so the
  // engine is not started then.
  CLI11_PARSE(parser, argc, argv);

  line.engine.title = "Wishing Day";
  line.engine.onLog = PrintToConsole;
  // A headless run keeps the defaults of EngineOptions for these three.
  if (!line.isHeadless) {
    line.engine.video = EngineOptions::Video::WINDOW;
    line.engine.audio = EngineOptions::Audio::SPEAKERS;
    line.engine.hasManualClock = false;
  }

  Engine::QuitOnSignals();
  RegisterAppTypes();
  Engine engine(line.engine);
  if (!LoadFirstScene(line.scene)) return EXIT_FAILURE;
  engine.Run(line.frames);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "Error: %s\n", error.what());
  return EXIT_FAILURE;
}
