/*
 * Moves backwards through the flow and edits its history. _previousLocations is a stack with the
 * current location normally on top, and _rootLocations holds the indexes at which entered
 * sub-flows begin in it, so the two must shrink together. GoBack, FollowBookmark and ExitSubFlow
 * adjust this state before AddLocation or FollowLink makes the change.
 */
#include <algorithm>
#include <utility>

#include "navigation/flow/flow_chart.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

bool FlowChart::GoBack(std::string linkName, JsonNode linkData, std::string toLocation) {
  if (_previousLocations.size() < 2) {
    Log::Error(Format("{}No previous location to go back to!", _pLogTag()));
    return false;
  }
  if (!toLocation.empty() && !IsLocationInHistory(toLocation)) {
    Log::Error(Format("{}Can not go back to location '{}' because not in history!", _pLogTag(), toLocation));
    return false;
  }

  // With A, B, C, D and B as the target, this drops D and C. The checks above leave an entry to
  // stop at, so the stack cannot run empty here.
  do {
    PopLocation();
    // Nested sub-flows that were entered in one change share their first entry.
    while (_pCurrentRootLocationIndex() == _previousLocations.size()) _rootLocations.pop_back();
  } while (!toLocation.empty() && _previousLocations.back() != toLocation);

  return AddLocation(*PopLocation(), std::move(linkName), std::move(linkData));
}

bool FlowChart::FollowBookmark(std::string linkName, JsonNode linkData) {
  if (!_bookmark) {
    Log::Error(
        Format("{}Attempt to pop from {} failed because there is no pushed location", _pLogTag(), _currentLocation));
    return false;
  }
  return AddLocation(*std::exchange(_bookmark, std::nullopt), std::move(linkName), std::move(linkData));
}

bool FlowChart::ExitSubFlow(std::string link) {
  const std::string host = GetParentLocation(_currentLocation);
  if (host.empty()) return false;

  // ClearHistory pushes _currentLocation, so the host must be set before it, and it cuts at the
  // sub-flow's root, so that root is dropped only after it.
  _currentLocation = host;
  ClearHistory({}, true);
  if (!_rootLocations.empty()) _rootLocations.pop_back();
  return FollowLink(std::move(link), nullptr, false, !_isOldGlobalLinkBehaviour);
}

std::optional<std::string> FlowChart::PopLocation() {
  std::optional<std::string> last = PeekLocation();
  if (last) _previousLocations.pop_back();
  return last;
}

std::optional<std::string> FlowChart::PeekLocation() const {
  return _previousLocations.empty() ? std::nullopt : std::optional(_previousLocations.back());
}

bool FlowChart::IsLocationInHistory(const std::string& location) const {
  // The top entry does not count as history, and the empty test guards end() - 1.
  return !_previousLocations.empty() &&
         std::count(_previousLocations.begin(), _previousLocations.end() - 1, location) > 0;
}

void FlowChart::ClearHistory(std::string initLocation) { ClearHistory({std::move(initLocation)}, false); }

void FlowChart::ClearHistory(std::vector<std::string> initLocations, bool isAddCurrentLocation) {
  // Keeps the entries of the outer flow below the current root. The minimum stops resize from
  // adding empty ones.
  _previousLocations.resize(std::min(_previousLocations.size(), _pCurrentRootLocationIndex()));
  for (std::string& location : initLocations) {
    if (!location.empty()) PushLocation(std::move(location));
  }
  if (isAddCurrentLocation) PushLocation(_currentLocation);
}

void FlowChart::ForgetCurrentLocation() {
  if (PeekLocation() == _currentLocation) PopLocation();
}

void FlowChart::ForgetCurrentLocationPreviousVisits() {
  const std::optional<std::string> last = PopLocation();
  std::erase(_previousLocations, _currentLocation);
  if (last) PushLocation(*last);
}
