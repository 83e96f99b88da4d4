#include "core/util/boolean_state_requests.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"

bool BooleanStateRequests::Request::Matches(const Request& other, ERequestField fields) const {
  const auto ignores = [fields](ERequestField field) { return (int(fields) & int(field)) == 0; };
  return (ignores(ERequestField::SOURCE) || source.Id() == other.source.Id()) &&
         (ignores(ERequestField::PRIORITY) || priority == other.priority) &&
         (ignores(ERequestField::STATE) || state == other.state);
}

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           ERequestField requestIdFields)
    : _setState(std::move(setState)),
      _getState(std::move(getState)),
      _defaultState(defaultState),
      _requestIdFields(requestIdFields) {
  RefreshState();
}

void BooleanStateRequests::RequestState(bool wantRequest, Source source, int priority, bool wantState) {
  wantRequest ? AddStateRequest(source, priority, wantState) : RemoveStateRequest(source, priority, wantState);
}

void BooleanStateRequests::AddStateRequest(Source source, int priority, bool state) {
  if (!source.WasSet()) return Log::Error(Format("{}Can not add request with null source!", LOG_TAG));
  const Request request{source, priority, state};
  const auto existing = FindRequest(request);
  if (existing == _requests.end()) {
    _requests.push_back(request);
  } else if (existing->Matches(request, ERequestField::DEFAULT_ID_FIELDS)) {
    return;
  } else {
    *existing = request;
  }
  RefreshState();
}

void BooleanStateRequests::RemoveStateRequest(Source source, int priority, bool state) {
  if (!source.WasSet()) Log::Warning(Format("{}Removing request with null source!", LOG_TAG));
  const auto existing = FindRequest({source, priority, state});
  if (existing == _requests.end()) return;
  _requests.erase(existing);
  RefreshState();
}

void BooleanStateRequests::ResetState() {
  _requests.clear();
  RefreshState();
}

void BooleanStateRequests::ForEachStateRequest(const std::function<void(Source, int, bool)>& action) const {
  if (!action) return;
  for (const Request& request : std::vector(_requests)) action(request.source, request.priority, request.state);
}

bool BooleanStateRequests::GetDesiredState() const {
  int bestPriority = std::numeric_limits<int>::min();
  bool bestState = _defaultState;
  bool hasConflict = false;
  for (const Request& request : _requests) {
    if (request.priority > bestPriority) {
      bestPriority = request.priority;
      bestState = request.state;
      hasConflict = false;
    } else if (request.priority == bestPriority && request.state != bestState) {
      hasConflict = true;
    }
  }
  return hasConflict ? ResolveConflict(bestPriority) : bestState;
}

void BooleanStateRequests::CheckState(const DSetState& onWrongState) const {
  const bool desired = GetDesiredState();
  if (_getState() != desired) onWrongState(desired);
}

std::vector<BooleanStateRequests::Request>::iterator BooleanStateRequests::FindRequest(const Request& like) {
  return std::ranges::find_if(_requests,
                              [&](const Request& request) { return request.Matches(like, _requestIdFields); });
}
