#pragma once

#include <functional>
#include <string>
#include <vector>

#include "navigation/screens/screen_facade.h"

// A location's "screen" value once it has been read: one text such as "Title?mode=short", or an Array of them.
class ScreenFacade::FlowData : public ScreenFacade::IFlowData {
 public:
  using FindScreen = std::function<Handle<ScreenBase>(const std::string& name)>;

  // An unknown screen logs an error and leaves its slot empty.
  void Init(const JsonNode& screenData, const FindScreen& findScreen);
  // A screen that is here already takes the other's arguments, and the rest are appended.
  void Merge(const IFlowData* other);

  std::span<const Handle<ScreenBase>> _pScreens() const override { return _screens; }
  std::span<const std::string> _pScreenArgs() const override { return _screenArgs; }

 private:
  void AddSlot(Handle<ScreenBase> screen, std::string args);

  std::vector<Handle<ScreenBase>> _screens;
  std::vector<std::string> _screenArgs;
};
