#pragma once

// What the game's main shares with the other programs that run the shipped content.

#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace CLI {
class App;
}

inline constexpr const char* FIRST_SCENE = "startup";
inline constexpr const char* DEVELOPER_SCENE = "developer";

// Reads "1280x720". False, with no change, for anything that is not a usable size.
bool SetSizeFromText(EngineOptions& options, std::string_view text);

// The options that every program which runs the shipped content takes: --size, --data-dir, --content and --seed.
void DescribeRunOptions(CLI::App& parser, EngineOptions& options);

// Errors go to standard error, and so do warnings; plain messages are for the log file.
void PrintToConsole(const LogEntry& entry);

// Editor mode, and nothing else, adds the developer scene to it. False after logging why not.
bool LoadFirstScene(const std::string& name);
