#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

// The TimeManager as upgrades and trainings use it. Without one, nothing starts and nothing is running.
namespace BaseTimers {

DateTime Now();

void Start(std::string eventId, int seconds);
void Stop(std::string_view eventId);
bool IsRunning(std::string_view eventId);
// From 0 to 1, or -1 when it is not running.
float Progress(std::string_view eventId);

}  // namespace BaseTimers
