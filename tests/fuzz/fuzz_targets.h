#pragma once

#include <span>
#include <string>
#include <string_view>

// The readers of outside data, each through the entry point that the game uses on such data. A target gives what the
// reader said of the input, which the replay compares with the case's expectation: the reader's error, or "" when it
// took the input. Whatever breaks a rule escapes as an exception (see FuzzCheck).
struct FuzzTarget {
  std::string_view name;  // also the folder of its cases, under tests/fuzz/cases/
  std::string (*run)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

// One for each reader.
std::string FuzzJson(std::string_view input);
std::string FuzzFlow(std::string_view input);
std::string FuzzFlowScenes(std::string_view input);
std::string FuzzScene(std::string_view input);
std::string FuzzBundle(std::string_view input);
std::string FuzzCachedHeaders(std::string_view input);
std::string FuzzCatalogue(std::string_view input);
std::string FuzzDatabaseReply(std::string_view input);
std::string FuzzRawReply(std::string_view input);
std::string FuzzSaveGroups(std::string_view input);
std::string FuzzScramblers(std::string_view input);
std::string FuzzModel(std::string_view input);
