#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

// The TimeManager as upgrades and trainings use it. Without one, nothing starts and nothing is running.
namespace BaseTimers {

DateTime Now();

void Start(std::string eventId, int seconds);
void Stop(std::string_view eventId);
// Stops it and calls `apply`, unless another copy of the game fired it meanwhile, all in one commit: false, with
// nothing done, while another copy holds the file (TimeManager::finishTimeEvent).
bool Finish(std::string_view eventId, const std::function<void()>& apply);
bool IsRunning(std::string_view eventId);
// From 0 to 1, or -1 when it is not running.
float Progress(std::string_view eventId);

}  // namespace BaseTimers
