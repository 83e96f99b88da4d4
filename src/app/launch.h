#pragma once

// What the game's main shares with the other programs that run the shipped content.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

inline constexpr const char* FIRST_SCENE = "startup";
inline constexpr const char* DEVELOPER_SCENE = "developer";

// Reads "1280x720", each side in decimal digits alone. False, with no change, for anything that is not a usable size.
bool SetSizeFromText(EngineOptions& options, std::string_view text);

// Adds an option whose value is a whole number from least to most, written as a person counts, in decimal digits
// alone: "010" is ten, and a sign, a space, a point, an exponent, "0x10" or nothing at all is refused, naming the text.
CLI::Option* AddWholeNumberOption(CLI::App& parser, const std::string& name, std::function<void(uint64_t)> set,
                                  const std::string& description, uint64_t least = 0,
                                  uint64_t most = std::numeric_limits<int>::max());

// The options that every program which runs the shipped content takes: --size, --data-dir, --content and --seed.
void DescribeRunOptions(CLI::App& parser, EngineOptions& options);

// Errors go to standard error, and so do warnings; plain messages are for the log file.
void PrintToConsole(const LogEntry& entry);

// Editor mode, and nothing else, adds the developer scene to it. False after logging why not.
bool LoadFirstScene(const std::string& name);
