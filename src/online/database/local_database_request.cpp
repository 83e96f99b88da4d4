#include "online/database/local_database_request.h"

#include "platform/geometry/random.h"
#include "platform/time/time.h"

void LocalDatabaseRequest::startRequest(float requestTime, Handler onSuccess, Handler onFail,
                                        float decimalFailureChance) {
  _requestStartTime = Time::RealNow();
  _requestTime = requestTime;
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  _decimalFailureChance = decimalFailureChance;
}

void LocalDatabaseRequest::Tick() {
  if (_requestStartTime <= 0 || Time::RealNow() < _requestStartTime + _requestTime) return;
  _requestStartTime = 0;
  Owner().Destroy();
  const bool hasFailed = _decimalFailureChance >= 1 || _decimalFailureChance > Random::Float();
  if (const Handler handler = hasFailed ? _onFail : _onSuccess) handler(*this);
}
