/*
 * Runs a clock from a time fetched once, or from the device's, and raises OnTimeEvent for events
 * whose end has passed. Starting leads through the time check to StartClock, which sets the
 * FINISHED state that Tick and SaveEvents wait for. Tick then moves the clock on in whole seconds
 * and looks for due events. The list stays sorted by end, because only its front is tested.
 * Changes go through the preferences, which several copies of the game may share.
 */
#include "online/time/time_manager.h"

#include <algorithm>

#include "online/downloads/download_request.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "platform/time/time.h"

namespace {

constexpr char LOG_PREFIX[] = "TimeManager: ";
constexpr char SAVE_KEY[] = "TimeEvent_";
constexpr char TIME_KEY[] = "_Time";
constexpr char START_KEY[] = "_StartTime";
constexpr char ID_KEY[] = "_Id";

void LogDebug(const std::string& message) {
  if (TimeManager::DO_DEBUG) Log::Message(LOG_PREFIX + message);
}

// Index 0 with ID_KEY gives "TimeEvent_0_Id".
std::string KeyOf(size_t index, std::string_view part) { return Format("{}{}{}", SAVE_KEY, index, part); }

// An event is stored as its id, start and end.
const std::vector<std::string>& Parts() {
  static const std::vector<std::string> parts{ID_KEY, START_KEY, TIME_KEY};
  return parts;
}

// The values must stand in the same order as Parts, since the two are passed together to
// Preferences.
std::vector<PreferencesFile::StoredValue> RecordOf(const TimeEvent& event) {
  return {event.eventId, event.eventStartTime, event.eventTime};
}

}  // namespace

void TimeManager::OnCreated() {
  // A second manager removes itself before it can replace the first as the SaveClock's source.
  if (Instance()) return Owner().Destroy();
  *_instance = this;
  SaveClock::SetSource(this);
  Owner().KeepAcrossScenes();
  InitialisationObject::OnCreated();
}

// The pending events are read from the preferences, which another copy of the game may hold as this run begins, and
// to which a run that ended while another held them may have left events for this start to take in; the job waits
// until memory holds all that is stored, as does all that counts on its events.
void TimeManager::startInitialising() {
  if (!Preferences::HasReadAll()) return;
  LogDebug("Init started.");
  // Must come before StartTimeCheck, which may fall back on the device's time and reach FINISHED
  // at once; set afterwards, this would undo it.
  _currentState = InitialisationState::INITIALISING;
  StartTimeCheck();
  LoadEvents();
}

void TimeManager::StartTimeCheck() {
  if (_timeCheckUrl.empty()) {
    LogDebug("Time check url was NULL or empty!");
    return UseDeviceTime();
  }
  LogDebug("Starting new time check.");
  _hasValidatedTime = false;
  if (_doAutoFail) return UseDeviceTime();

  const auto request = std::make_shared<DownloadRequest_RemoteOnly>();
  request->requestUrl(_timeCheckUrl);
  request->doDebug = true;
  request->onSuccessCallBack.Add(this, &TimeManager::OnTimeCheckAnswered);
  request->onFailCallback.Add(this, &TimeManager::OnTimeCheckFailed);
  // Stored before the download starts, because StartClock clears it when the answer comes.
  _fetchCurrentTimeRequest = request;
  request->download();
}

// Only a text that parses as a date counts as validated here. An absent or unreadable answer leads
// to the device's time, so the start finishes either way.
void TimeManager::OnTimeCheckAnswered(DownloadRequest& request) {
  const std::optional<std::string> text = request._pResponseString();
  if (!text) {
    LogDebug("Time check failed! Empty or missing response text.");
    UseDeviceTime();
  } else if (const std::optional<DateTime> time = DateTime::Parse(*text)) {
    LogDebug(Format("Current time [{}]. Month [{}].", *time, time->ToCalendar().month));
    LogDebug("Time check succeded!");
    StartClock(*time, true);
  } else {
    LogDebug(Format("Time check failed! Unable to parse [{}].", *text));
    UseDeviceTime();
  }
}

// The error is read first, since UseDeviceTime ends in StartClock, which lets go of the request.
void TimeManager::OnTimeCheckFailed(DownloadRequest& request) {
  if (const auto error = request._pErrorString()) LogDebug(Format("Time check failed! Error [{}].", *error));
  UseDeviceTime();
}

void TimeManager::UseDeviceTime() {
  const DateTime now = DateTime::Now();
  LogDebug(Format("Using DateTime.Now. Current time [{}]. Month [{}]", now, now.ToCalendar().month));
  // The flag decides whether the device's time passes for a validated one.
  StartClock(now, _doAllowFaliedTimeCheckToProceed);
}

// Later times are counted from this pair: the date given and the RealNow reading at the same
// moment.
void TimeManager::StartClock(DateTime time, bool isValidated) {
  _gameStartTime = _currentTime = time;
  _startTimeMod = Time::RealNow();
  _hasValidatedTime = isValidated;
  _fetchCurrentTimeRequest = nullptr;
  LogDebug("Init finished.");
  _currentState = InitialisationState::FINISHED;
}

void TimeManager::Tick() {
  if (_currentState != InitialisationState::FINISHED) return;
  // Counts from the start instead of adding up frames, so rounding does not build up: started at
  // 100.0, a reading of 107.9 gives the start time plus 7 seconds.
  const int seconds = static_cast<int>(Time::RealNow() - _startTimeMod);
  if (seconds != std::exchange(_lastUpdate, seconds)) {
    _currentTime = _gameStartTime.AddSeconds(seconds);
    _doUpdateEvents = true;
  }
  // While the list is empty the flag is not used up, so the first event added is looked at on the
  // next Tick.
  if (!_timeEvents.empty() && std::exchange(_doUpdateEvents, false)) FireDueEvents();
}

// Every copy of the game on this folder that loaded an event would fire it. The one that takes it from the file fires
// it, in one commit with what the handlers change, and the others let it go as done. While another copy holds the file,
// nothing is taken, and the events wait for the next second.
void TimeManager::FireDueEvents() {
  const auto isDue = [&] { return !_timeEvents.empty() && _timeEvents.front().eventTime <= _currentTime.ticks; };
  // Spares a commit in the seconds when nothing is due.
  if (!isDue()) return;
  Preferences::CommitWith([&] {
    while (isDue()) {
      // Taken out of the list before the handlers run, as they may add or remove events
      // themselves. The loop looks at the front afresh each time, so an event they add that is
      // already due fires in the same commit.
      const TimeEvent event = std::move(_timeEvents.front());
      _timeEvents.erase(_timeEvents.begin());
      if (!Preferences::TakeRecord(SAVE_KEY, Parts(), RecordOf(event))) {
        LogDebug(Format("Time event completed by another copy [{}].", event.eventId));
        continue;
      }
      LogDebug(Format("Time event complete [{}].", event.eventId));
      OnTimeEvent.Raise(event.eventId);
    }
    SaveEvents();
  });
}

void TimeManager::AddTimeEvent(std::optional<TimeEvent> newEvent) {
  if (!newEvent) return LogDebug("New event was null.");
  // Goes in before events with the same end: with ends 10, 20 and 30, a new 20 gets index 1. The
  // order must hold, or a due event could wait behind a later one.
  const auto place =
      std::ranges::find_if(_timeEvents, [&](const TimeEvent& other) { return other.eventTime >= newEvent->eventTime; });
  const auto index = place - _timeEvents.begin();
  LogDebug(place == _timeEvents.end() ? Format("New event [{}]. Added at index [{}].", newEvent->eventId, index)
                                      : Format("New event [{}]. Inserted at index [{}/{}].", newEvent->eventId, index,
                                               _timeEvents.size() - 1));
  _timeEvents.insert(place, std::move(*newEvent));
  SaveEvents();
}

// Drops the first event with this id without raising OnTimeEvent; an unknown id changes nothing.
void TimeManager::removeTimeEvent(std::string_view eventId) {
  const auto found = FindEvent(eventId);
  if (found == _timeEvents.end()) return;
  _timeEvents.erase(found);
  SaveEvents();
}

// Ends an event early and runs apply in the same commit, in place of raising OnTimeEvent. If
// another copy has already taken the event, apply is not run. If this copy has no event with the
// id, apply runs all the same.
bool TimeManager::finishTimeEvent(std::string_view eventId, const std::function<void()>& apply) {
  return Preferences::CommitWith([&] {
    if (const auto found = FindEvent(eventId); found != _timeEvents.end()) {
      // A copy, because erasing makes the iterator invalid and the record is still needed.
      const TimeEvent event = *found;
      _timeEvents.erase(found);
      const bool isTaken = Preferences::TakeRecord(SAVE_KEY, Parts(), RecordOf(event));
      SaveEvents();
      if (!isTaken) return LogDebug(Format("Time event completed by another copy [{}].", event.eventId));
    }
    apply();
  });
}

// Moves start and end alike, so the length stays: 0 to 60 delayed by 30 becomes 30 to 90, and at
// 30 the progress falls from 0.5 to 0. The event is added afresh because its new end may belong
// elsewhere in the order.
void TimeManager::delayTimeEvent(std::string_view eventId, int seconds) {
  const auto found = FindEvent(eventId);
  if (found == _timeEvents.end()) return;
  TimeEvent delayed = *found;
  _timeEvents.erase(found);
  for (int64_t* ticks : {&delayed.eventStartTime, &delayed.eventTime}) {
    *ticks = DateTime{*ticks}.AddSeconds(seconds).ticks;
  }
  AddTimeEvent(std::move(delayed));
}

// Gives end() for an unknown id. Adding or erasing events makes the result invalid.
TimeManager::Events::const_iterator TimeManager::FindEvent(std::string_view eventId) const {
  return std::ranges::find(_timeEvents, eventId, &TimeEvent::eventId);
}

bool TimeManager::HasTimeEventEndingWith(std::string_view suffix) const {
  return std::ranges::any_of(_timeEvents, [&](const TimeEvent& event) { return event.eventId.ends_with(suffix); });
}

// With 25 of 100 seconds left it gives 0.75. It stays at 0 before the start and at 1 after the
// end, so -1 can only mean an unknown id.
float TimeManager::GetDecimalProgress(std::string_view eventId) const {
  const auto event = FindEvent(eventId);
  if (event == _timeEvents.end()) return -1;
  const DateTime end{event->eventTime};
  const double remaining = end.SecondsSince(_currentTime);
  const double length = end.SecondsSince({event->eventStartTime});
  // An event without length would divide by zero; it is either still to come or done.
  if (length == 0) return remaining > 0 ? 0 : 1;
  return 1 - static_cast<float>(std::clamp(remaining / length, 0.0, 1.0));
}

// Not clamped: an event that is past its end but has not fired yet gives a negative number too.
float TimeManager::GetSecondsRemaining(std::string_view eventId) const {
  const auto event = FindEvent(eventId);
  return event == _timeEvents.end() ? -1 : static_cast<float>(DateTime{event->eventTime}.SecondsSince(_currentTime));
}

void TimeManager::LoadEvents() {
  LogDebug("Loading events.");
  _timeEvents.clear();
  // Stops at the first index without an id, so the stored numbering must have no gaps.
  for (size_t i = 0; Preferences::HasKey(KeyOf(i, ID_KEY)); ++i) {
    _timeEvents.push_back({.eventTime = Preferences::GetLong(KeyOf(i, TIME_KEY)),
                           .eventStartTime = Preferences::GetLong(KeyOf(i, START_KEY)),
                           .eventId = Preferences::GetString(KeyOf(i, ID_KEY))});
    LogDebug(Format("Loaded event in progress [{}].", _timeEvents.back().eventId));
  }
  // Where another copy of the game on the same folder added events, they are stored after the others, whatever their
  // ends.
  std::ranges::stable_sort(_timeEvents, {}, &TimeEvent::eventTime);
}

void TimeManager::SaveEvents() const {
  // A change made while the time check is still running stays in memory, and the next save after
  // it stores it.
  if (_currentState != InitialisationState::FINISHED) return;
  // Another copy of the game on the same folder keeps its own events in the list too.
  std::vector<std::vector<PreferencesFile::StoredValue>> records;
  for (const TimeEvent& event : _timeEvents) records.push_back(RecordOf(event));
  Preferences::SetMergedRecords(SAVE_KEY, Parts(), records);
}

// 3725 seconds gives "1:2:5", or "01h:02m:05s" with two digits and letters. Two digits is a least
// width, so 100 days keeps all three.
std::string TimeManager::FormatTime(double seconds, bool doConcatenate, bool useTwoDigits, bool showUnitLetters) {
  struct Unit {
    int64_t seconds;
    std::string_view letter;
  };
  constexpr Unit UNITS[] = {{86'400, "d"}, {3600, "h"}, {60, "m"}, {1, "s"}};
  constexpr double LONGEST = DateTime::MAX_TICKS / DateTime::TICKS_PER_SECOND;

  // Limited before the cast, as a double too large for the integer has no defined result. Anything
  // under a second, negative or not a number becomes 0, which yields an empty string.
  const int64_t total = seconds >= 1 ? static_cast<int64_t>(std::min(seconds, LONGEST)) : 0;
  int64_t rest = total;
  std::vector<std::string> parts;
  for (const Unit& unit : UNITS) {
    const int64_t count = rest / unit.seconds;
    rest %= unit.seconds;
    // Units larger than the whole time are left out, but zeros after the first unit stay: 3600
    // gives "1:0:0", or just "1" with doConcatenate.
    if (total < unit.seconds || (doConcatenate && count == 0)) continue;
    parts.push_back(Format("{:0{}}{}", count, useTwoDigits ? 2 : 1, showUnitLetters ? unit.letter : ""));
  }
  return Text::Join(parts, ":");
}
