/*
 * Keeps and logs the initialised and frozen states of an ad manager.
 */
#include "online/ads/ad_manager_base.h"

#include "platform/base/log.h"

void AdManagerBase::_pIsFrozen(bool isFrozen) {
  // The flag is stored before initialisation too; just the log line waits for it.
  if (_isInitialised && isFrozen != _isFrozen) Log(isFrozen ? "Freeze" : "UnFreeze");
  _isFrozen = isFrozen;
}

void AdManagerBase::MarkInitialised(std::string_view announcement) {
  Log::Message(announcement);
  _isInitialised = true;
}

void AdManagerBase::Log(std::string_view message) const { Log::Message(Format("{}{}", _logPrefix, message)); }
