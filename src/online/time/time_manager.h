#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "online/time/time_event.h"
#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "platform/time/date_time.h"
#include "save/groups/save_clock.h"

class DownloadRequest;

// The game's clock and its timed events. As a start-up job it asks a server for the time once, and from then on counts
// whole seconds of real time, so that changing the device's clock gains nothing. Pending events are kept from run to
// run. The first one to wake lasts for the run.
class TimeManager : public InitialisationObject, public SaveClock::ISource {
 public:
  static constexpr bool DO_DEBUG = true;

  static Handle<TimeManager> Instance() { return *_instance; }
  // "1d:2h:3m:4s", from the largest unit that is needed. Concatenating leaves out the units that are 0.
  static std::string FormatTime(double seconds, bool doConcatenate, bool useTwoDigits, bool showUnitLetters);

  bool _pHasValidatedTime() const { return _hasValidatedTime; }
  // The game's clock once it has been validated, else the device's.
  DateTime GetCurrentTime() const override { return _hasValidatedTime ? _currentTime : DateTime::Now(); }

  // Of events that end together, the newest fires first.
  void AddTimeEvent(std::optional<TimeEvent> newEvent);
  void removeTimeEvent(std::string_view eventId);
  // Ends an event before it comes due, as an instant finish does, in one commit with what `apply` changes. `apply` is
  // not called where another copy of the game on the same folder, which showed the same event, fired it meanwhile and
  // gave what it gives; an event that this copy does not hold is no other's to fire, and `apply` is called. False, and
  // nothing done, while another copy holds the file.
  bool finishTimeEvent(std::string_view eventId, const std::function<void()>& apply);
  void delayTimeEvent(std::string_view eventId, int seconds);
  // The stored events stay until the next change.
  void CancelAllEvents() { _timeEvents.clear(); }

  bool HasTimeEvent(std::string_view eventId) const { return FindEvent(eventId) != _timeEvents.end(); }
  bool HasTimeEventEndingWith(std::string_view suffix) const;
  // Both give -1 for an event that is not pending.
  float GetDecimalProgress(std::string_view eventId) const;
  float GetSecondsRemaining(std::string_view eventId) const;

  void startInitialising() override;

  // With the id of an event that has just left the list, whether or not the time was validated.
  Event<const std::string&> OnTimeEvent;

  std::string _timeCheckUrl;  // answers with a date and time, day first; empty for no check
  bool _doAllowFaliedTimeCheckToProceed = false;
  bool _doAutoFail = false;

 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  using Events = std::vector<TimeEvent>;

  void StartTimeCheck();
  void OnTimeCheckAnswered(DownloadRequest& request);
  void OnTimeCheckFailed(DownloadRequest& request);
  void UseDeviceTime();
  void StartClock(DateTime time, bool isValidated);

  void FireDueEvents();
  Events::const_iterator FindEvent(std::string_view eventId) const;
  void LoadEvents();
  void SaveEvents() const;

  static inline RunLocal<Handle<TimeManager>> _instance;

  std::shared_ptr<DownloadRequest> _fetchCurrentTimeRequest;  // while the check runs
  DateTime _gameStartTime;
  float _startTimeMod = 0;  // the real time at which _gameStartTime was taken
  DateTime _currentTime;
  int _lastUpdate = -1;  // whole seconds since then
  bool _hasValidatedTime = false;
  bool _doUpdateEvents = false;  // the clock has moved since the events were last looked at
  Events _timeEvents;            // by their ends

  VELTO_REFLECT(TimeManager, InitialisationObject, _timeCheckUrl, _doAllowFaliedTimeCheckToProceed, _doAutoFail)
};
