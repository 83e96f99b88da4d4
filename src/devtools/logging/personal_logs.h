#pragma once

#include <string_view>

class Trackable;

// Log calls that a developer can leave in shared code: each prints only in editor mode, and only under that developer's
// account. The tags are rich text.
namespace PersonalLogs {

inline constexpr std::string_view USERNAME_MAGENTA = "maja";
inline constexpr std::string_view USERNAME_CYCLING = "cyrus";
inline constexpr std::string_view USERNAME_GREEN = "greta";
// These names print everywhere.
inline constexpr std::string_view EXCEPTIONS[] = {"<add a user name here>"};

void Log(std::string_view userName, std::string_view prefix, std::string_view message,
         const Trackable* context = nullptr);

void MagentaTagLog(std::string_view message, const Trackable* context = nullptr);
void GreenTagLog(std::string_view message, const Trackable* context = nullptr);
// The colours of its tag change with real time.
void CyclingTagLog(std::string_view message, const Trackable* context = nullptr);

// Logs, as an error, the name that this machine goes by.
void FindUsername();

}  // namespace PersonalLogs
