#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/content/scene_load.h"
#include "platform/engine/application.h"
#include "platform/text/text.h"

bool SetSizeFromText(EngineOptions& options, std::string_view text) {
  constexpr int LARGEST_SIDE = 16384;
  const std::vector<std::string> sides = Text::Split(text, 'x');
  const int width = Text::ParseInt(sides.front()).value_or(0);
  const int height = Text::ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) return false;
  options.width = width;
  options.height = height;
  return true;
}

void DescribeRunOptions(CLI::App& parser, EngineOptions& options) {
  const auto setSize = [&options](const std::string& text) {
    if (!SetSizeFromText(options, text)) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  };
  parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
  parser.add_option("--content", options.contentFolder, "The game's content")->check(CLI::ExistingDirectory);
  parser.add_option("--seed", options.seed, "Fixes the random numbers");
}

void PrintToConsole(const LogEntry& entry) {
  if (entry.level != LogLevel::Message) fmt::print(stderr, "{}: {}\n", ToText(entry.level), entry.message);
}

bool LoadFirstScene(const std::string& name) {
  if (!SceneLoad::Now(name, LoadMode::SINGLE)) return false;
  return !Application::IsEditor() || SceneLoad::Now(DEVELOPER_SCENE, LoadMode::ADDITIVE);
}
