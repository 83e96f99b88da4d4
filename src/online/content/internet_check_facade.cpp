/*
 * Asks a function supplied by the host for the online state at each call, and passes the same
 * answer to a callback when one is given.
 */
#include "online/content/internet_check_facade.h"

#include "platform/base/log.h"
#include "platform/host/host.h"
#include "platform/text/format.h"

bool InternetCheckFacade::_pIsOnline() {
  const auto& verifier = Host::Current().isOnline;
  if (!verifier) return false;
  const bool isOnline = verifier();
  Log::Message(Format("InternetCheckFacade _pIsOnline = {}", isOnline));
  return isOnline;
}

void InternetCheckFacade::RequestInternetCheck(const std::function<void(bool)>& onResult) {
  if (onResult) onResult(_pIsOnline());
}
