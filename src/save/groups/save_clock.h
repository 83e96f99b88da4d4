#pragma once

#include "platform/base/handle.h"
#include "platform/time/date_time.h"

// Gives the time with which save groups are stamped.
namespace SaveClock {

class ISource {
 public:
  virtual ~ISource() = default;
  virtual DateTime GetCurrentTime() const = 0;
};

// For the time service, which lapses when it is destroyed.
void SetSource(Handle<ISource> source);
// The source's time, or the device's local time when there is none.
DateTime Now();

}  // namespace SaveClock
