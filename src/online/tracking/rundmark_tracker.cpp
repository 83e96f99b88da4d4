/*
 * Reports the game's start, events, progress and end to the page's gameTracking object. Init takes
 * the game id and the event list from the TrackingFacade, which must therefore be registered and
 * have read both; the later calls do nothing until Init has succeeded.
 */
#include "online/tracking/rundmark_tracker.h"

#include "core/services/facades.h"
#include "devtools/logging/personal_logs.h"
#include "online/tracking/page_script.h"
#include "online/tracking/tracking_facade.h"
#include "platform/text/format.h"

using PageScript::Quoted;

namespace {

void Call(const std::string& call) {
  // The typeof test lets the script run on a page that never declared gameTracking, where naming
  // it directly would throw.
  PageScript::Evaluate(Format("if ( typeof gameTracking != 'undefined' ) gameTracking.{};", call));
}

}  // namespace

void RundmarkTracker::Init() {
  const Handle<TrackingFacade> facade = Facades<TrackingFacade>::Instance();
  if (!facade) return;
  Call(Format("Progress.startGame({})", Quoted(facade->_pGameId())));
  _allEvents = facade->GetEvents().value_or(std::vector<std::string>());
  for (const std::string& eventItem : _allEvents)
    Call(Format("CustomEvents.createReportingEvent({})", Quoted(eventItem)));
  // Comes last, so that without a facade the early return leaves the tracker uninitialised and its
  // log methods silent.
  AnalyticsTracker::Init();
}

void RundmarkTracker::LogEvent(const std::string& eventItem) {
  if (!_pIsInitialised()) return;
  PersonalLogs::MagentaTagLog(Format("<color=red>Log Event: {}</color>", eventItem));
  Call(Format("CustomEvents.raise({}, 1)", Quoted(eventItem)));
}

void RundmarkTracker::LogProgress(const std::string& name) {
  if (!_pIsInitialised()) return;
  PersonalLogs::MagentaTagLog(Format("<color=red>Log Progress: {}</color>", name));
  Call(Format("Progress.registerGameProgress({})", Quoted(name)));
}

void RundmarkTracker::EndSession() {
  if (_pIsInitialised()) Call("Progress.endGame()");
}
