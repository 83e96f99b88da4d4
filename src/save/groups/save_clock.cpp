/*
 * Asks the registered source for the time at each call, or the device clock without one.
 */
#include "save/groups/save_clock.h"

#include "platform/base/run_local.h"

namespace SaveClock {
namespace {

RunLocal<Handle<ISource>> currentSource;

}  // namespace

void SetSource(Handle<ISource> source) { *currentSource = source; }

DateTime Now() { return *currentSource ? (*currentSource)->GetCurrentTime() : DateTime::Now(); }

}  // namespace SaveClock
