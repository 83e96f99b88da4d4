#pragma once

#include <cstdint>
#include <string>

// Something that comes due on the TimeManager's clock. Times are the ticks of a local DateTime.
struct TimeEvent {
  int64_t eventTime = 0;  // the end
  int64_t eventStartTime = 0;
  std::string eventId;  // nothing makes it unique: look-ups take the first
};
