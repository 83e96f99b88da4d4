#pragma once

#include <string_view>

class Trackable;

// The shapes of the log's calls, doing nothing: for code that silences itself by swapping its logger.
namespace NoDebugLogger {

inline void Log(std::string_view /*message*/, const Trackable* /*context*/ = nullptr) {}
inline void LogWarning(std::string_view /*message*/, const Trackable* /*context*/ = nullptr) {}
inline void LogError(std::string_view /*message*/, const Trackable* /*context*/ = nullptr) {}

}  // namespace NoDebugLogger
