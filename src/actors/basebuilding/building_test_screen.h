/*
 * Holds the state of a screen with two modes: _currentMode says what a ground click does,
 * _instanceforInfo belongs to SELECT, and _hasSelectedSpawn with _selectedSpawn belongs to SPAWN.
 * The widgets and the press handlers are listed in VELTO_REFLECT, whereas these four fields are
 * not and start from the values given here.
 */
#pragma once

#include <vector>

#include "actors/basebuilding/building_defines.h"
#include "actors/basebuilding/currency_defines.h"
#include "math/point.h"
#include "navigation/screens/screen_base.h"
#include "platform/base/run_local.h"

// Only handles and references to these types appear here, so declaring them is enough.
class BuildingInstance;
class Button;
class Label;
class Widget;

enum class BuildingMode { SELECT, SPAWN };

// A developer's screen for trying out a base. A click on the ground selects a building, to look at, collect from,
// upgrade or sell, or else places a new one. Nothing is charged or refunded. Any of its widgets may be left out.
class BuildingTestScreen : public ScreenBase {
 public:
  // Serves the currency totals, where _currency picks the amount to show, and also the upgrade
  // costs, where _currency is not read and the texts come from the cost itself.
  struct CurrencyLabel {
    CurrencyType _currency = CurrencyType::NORMAL_1;
    Handle<Label> _titleLabel;
    Handle<Label> _valueLabel;

    VELTO_RECORD(CurrencyLabel, _currency, _titleLabel, _valueLabel)
  };

  struct SpawnButton {
    // Kept as a Widget so that it can be compared with the handle that spawnButtonPressed
    // receives.
    Handle<Widget> _button;
    Handle<Label> _buttonLabel;
    EBuildingType _type = EBuildingType::RESOURCE_1_GENERATOR;  // given out by the screen

    VELTO_RECORD(SpawnButton, _button, _buttonLabel, _type)
  };

  // Set by OnCreated, so a screen created later replaces an earlier one.
  static Handle<BuildingTestScreen> Instance() { return *_instance; }

  void PollUpdate() override;
  void gridLocationWasClickedOn(Point gridPoint);

  void OnBackPressed();
  void OnSelectPressed();
  void OnSpawnPressed();
  void CollectPressed();
  void UpgradePressed();
  void SellPressed();
  void spawnButtonPressed(Handle<Widget> button);

 protected:
  void OnCreated() override;
  void OnShowScreen() override;

 private:
  // Guards the collect, upgrade and sell handlers, which then use _instanceforInfo without testing
  // it again.
  bool HasSelection() const { return _currentMode == BuildingMode::SELECT && _instanceforInfo; }
  void selectBuildingAt(Point gridPos);
  void spawnBuildingAt(Point gridPos) const;

  // Makes the button of the current mode unusable and the other one usable.
  void setButtonStates() const;
  void updateCurrencyLabels() const;
  void showSidebarSpawn();
  // Empty, apart from the title.
  void showSidebarInfo();
  void RefreshInfo();
  void showInfoFor(Handle<BuildingInstance> building);
  void ShowResources(const BuildingInstance& building) const;
  void ShowActions(const BuildingInstance& building) const;
  void ShowUpgrade(const BuildingInstance& building) const;

  static inline RunLocal<Handle<BuildingTestScreen>> _instance;

  Handle<Button> _selectButton;
  Handle<Button> _spawnButton;
  std::vector<CurrencyLabel> _currencyLabels;

  Handle<SceneObject> _sidebarInfo;
  Handle<Label> _sidebarInfoTitle;
  Handle<Label> _sidebarInfoType;
  Handle<Label> _sidebarInfoUniqueId;
  Handle<Label> _sidebarInfoRelatedCurrency;
  Handle<Label> _sidebarInfoStorageValue;
  Handle<Label> _sidebarInfoProductionValue;
  Handle<Label> _sidebarInfoInternalStorageValue;
  Handle<Label> _sidebarInfoUpgradeSeconds;
  // One row for each cost, in the order of the level's list; the first also shows the progress of
  // an upgrade.
  std::vector<CurrencyLabel> _sidebarInfoUpgradeCosts;
  Handle<Button> _collectButton;
  Handle<Button> _upgradeButton;
  Handle<Button> _sellButton;

  Handle<SceneObject> _sidebarSpawn;
  // Matched by index with the list of all building types.
  std::vector<SpawnButton> _sidebarSpawnButtons;

  BuildingMode _currentMode = BuildingMode::SELECT;
  // Emptied by a change of mode and by a sale.
  Handle<BuildingInstance> _instanceforInfo;
  bool _hasSelectedSpawn = false;
  // Read only while _hasSelectedSpawn is true, so the default is never placed unasked.
  EBuildingType _selectedSpawn = EBuildingType::RESOURCE_1_GENERATOR;

  VELTO_REFLECT(BuildingTestScreen, ScreenBase, _selectButton, _spawnButton, _currencyLabels, _sidebarInfo,
                _sidebarInfoTitle, _sidebarInfoType, _sidebarInfoUniqueId, _sidebarInfoRelatedCurrency,
                _sidebarInfoStorageValue, _sidebarInfoProductionValue, _sidebarInfoInternalStorageValue,
                _sidebarInfoUpgradeSeconds, _sidebarInfoUpgradeCosts, _collectButton, _upgradeButton, _sellButton,
                _sidebarSpawn, _sidebarSpawnButtons, OnBackPressed, OnSelectPressed, OnSpawnPressed, CollectPressed,
                UpgradePressed, SellPressed, spawnButtonPressed)
};
