#pragma once

#include <string>
#include <string_view>

#include "online/ads/ad_manager_interface.h"

// The state that every advert manager has, and the log lines about it.
class AdManagerBase : public AdManagerInterface {
 public:
  bool _pIsInitialised() const final { return _isInitialised; }
  bool _pIsFrozen() const final { return _isFrozen; }
  void _pIsFrozen(bool isFrozen) final;

 protected:
  explicit AdManagerBase(std::string logPrefix) : _logPrefix(std::move(logPrefix)) {}

  // The announcement is always logged, as it stands.
  void MarkInitialised(std::string_view announcement);
  virtual void Log(std::string_view message) const;

 private:
  std::string _logPrefix;
  bool _isFrozen = false;
  bool _isInitialised = false;
};
