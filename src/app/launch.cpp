/*
 * Turns command-line text into engine options and loads the opening scene. The option callbacks
 * write straight into the caller's EngineOptions while the parser runs, so that object must
 * outlive the parsing. Text that a callback refuses surfaces as a CLI::ValidationError that names
 * the option.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/content/scene_load.h"
#include "platform/engine/application.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

bool SetSizeFromText(EngineOptions& options, std::string_view text) {
  constexpr uint64_t LARGEST_SIDE = 16384;
  const std::vector<std::string> sides = Text::Split(text, 'x');
  // A side that does not parse becomes 0, which the range check refuses, so "1280x" and "0x720"
  // both fail. "1280x720x2" reads as 1280 and 2 but is refused for its three sides.
  const uint64_t width = Text::ParseDigits(sides.front()).value_or(0);
  const uint64_t height = Text::ParseDigits(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) return false;
  options.width = static_cast<int>(width);
  options.height = static_cast<int>(height);
  return true;
}

CLI::Option* AddWholeNumberOption(CLI::App& parser, const std::string& name, std::function<void(uint64_t)> set,
                                  const std::string& description, uint64_t least, uint64_t most) {
  // The parser keeps this callback and calls it after the function has returned, so it holds its
  // own copies of the name, the limits and `set`.
  const auto read = [name, set = std::move(set), least, most](const std::string& text) {
    const std::optional<uint64_t> number = Text::ParseDigits(text);
    if (!number || *number < least || *number > most) {
      throw CLI::ValidationError(name, Format("{:?} is no whole number from {} to {}", text, least, most));
    }
    set(*number);
  };
  // Taking the value as a string leaves the digit rules to Text::ParseDigits instead of the
  // parser's own number conversion.
  return parser.add_option_function<std::string>(name, read, description)->type_name("N");
}

void DescribeRunOptions(CLI::App& parser, EngineOptions& options) {
  const auto setSize = [&options](const std::string& text) {
    if (!SetSizeFromText(options, text)) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  };
  parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
  parser.add_option("--content", options.contentFolder, "The game's content")->check(CLI::ExistingDirectory);
  AddWholeNumberOption(
      parser, "--seed", [&options](uint64_t seed) { options.seed = seed; }, "Fixes the random numbers", 0,
      std::numeric_limits<uint64_t>::max());
}

void PrintToConsole(const LogEntry& entry) {
  if (entry.level != LogLevel::Message) fmt::print(stderr, "{}: {}\n", ToText(entry.level), entry.message);
}

bool LoadFirstScene(const std::string& name) {
  if (!SceneLoad::Now(name, LoadMode::SINGLE)) return false;
  // Outside editor mode this is true without a second load.
  return !Application::IsEditor() || SceneLoad::Now(DEVELOPER_SCENE, LoadMode::ADDITIVE);
}
