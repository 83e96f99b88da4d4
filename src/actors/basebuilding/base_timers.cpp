/*
 * Passes requests on to the TimeManager, looked up afresh on each call, and supplies a fallback
 * when there is none, such as the DateTime clock for Now.
 */
#include "actors/basebuilding/base_timers.h"

#include "online/time/time_manager.h"

namespace BaseTimers {

DateTime Now() {
  const Handle<TimeManager> time = TimeManager::Instance();
  return time ? time->GetCurrentTime() : DateTime::Now();
}

void Start(std::string eventId, int seconds) {
  const Handle<TimeManager> time = TimeManager::Instance();
  if (!time) return;
  // One reading serves both ends, so the event spans exactly `seconds`: with 90, eventTime lies 90
  // s after eventStartTime.
  const DateTime now = time->GetCurrentTime();
  time->AddTimeEvent(TimeEvent{
      .eventTime = now.AddSeconds(seconds).ticks, .eventStartTime = now.ticks, .eventId = std::move(eventId)});
}

void Stop(std::string_view eventId) {
  if (const Handle<TimeManager> time = TimeManager::Instance()) time->removeTimeEvent(eventId);
}

bool Finish(std::string_view eventId, const std::function<void()>& apply) {
  const Handle<TimeManager> time = TimeManager::Instance();
  if (time) return time->finishTimeEvent(eventId, apply);
  // Without a manager there is no event to stop, so the change is made at once and counts as
  // finished.
  apply();
  return true;
}

bool IsRunning(std::string_view eventId) {
  const Handle<TimeManager> time = TimeManager::Instance();
  return time && time->HasTimeEvent(eventId);
}

float Progress(std::string_view eventId) {
  const Handle<TimeManager> time = TimeManager::Instance();
  return time ? time->GetDecimalProgress(eventId) : -1;
}

}  // namespace BaseTimers
