/*
 * Turns clicks on the grid and presses of buttons into calls on the placement manager, the
 * BuildingManager and the selected building, and writes the resulting state into labels and
 * buttons. The mode decides what a ground click does: in SELECT it picks the building whose
 * details the sidebar shows, in SPAWN it places one of the type picked in the sidebar. Changing
 * the mode drops both the selected building and the picked type. PollUpdate rewrites currencies
 * and details from the current state, so changes made elsewhere appear without any notice to the
 * screen.
 */
#include "actors/basebuilding/building_test_screen.h"

#include "actors/basebuilding/building_grid_placement_manager.h"
#include "actors/basebuilding/building_manager.h"
#include "actors/basebuilding/currency.h"
#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"

namespace {

void SetText(Handle<Label> label, std::string_view text) {
  if (label) label->SetText(text);
}

void SetTexts(const BuildingTestScreen::CurrencyLabel& labels, std::string_view title, std::string_view value) {
  SetText(labels._titleLabel, title);
  SetText(labels._valueLabel, value);
}

void SetShown(Handle<SceneObject> panel, bool isShown) {
  if (panel) panel->SetActive(isShown);
}

// Showing switches the button's whole object, while isUsable only sets whether a shown button can
// be used.
void SetButton(Handle<Button> button, bool isShown, bool isUsable = true) {
  if (!button) return;
  button->Owner().SetActive(isShown);
  button->SetUsable(isUsable);
}

}  // namespace

void BuildingTestScreen::OnCreated() {
  ScreenBase::OnCreated();
  *_instance = this;
}

void BuildingTestScreen::OnShowScreen() {
  setButtonStates();
  showSidebarInfo();
}

void BuildingTestScreen::PollUpdate() {
  updateCurrencyLabels();
  RefreshInfo();
}

void BuildingTestScreen::gridLocationWasClickedOn(Point gridPoint) {
  // A click on a widget, such as a sidebar button, must not also select or place a building on the
  // ground behind it.
  if (UI::HoveredWidget()) return;
  if (_currentMode == BuildingMode::SELECT) return selectBuildingAt(gridPoint);
  if (_hasSelectedSpawn) spawnBuildingAt(gridPoint);
}

void BuildingTestScreen::OnBackPressed() {
  if (const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance()) flow->GoBack();
}

void BuildingTestScreen::OnSelectPressed() {
  // The exchange sets the mode and returns the old one, so pressing the button of the current mode
  // keeps the selection.
  if (std::exchange(_currentMode, BuildingMode::SELECT) == BuildingMode::SELECT) return;
  _instanceforInfo = nullptr;
  showSidebarInfo();
  setButtonStates();
}

void BuildingTestScreen::OnSpawnPressed() {
  if (std::exchange(_currentMode, BuildingMode::SPAWN) == BuildingMode::SPAWN) return;
  showSidebarSpawn();
  setButtonStates();
}

void BuildingTestScreen::CollectPressed() {
  if (!HasSelection()) return;
  _instanceforInfo->CollectResources();
  RefreshInfo();
}

void BuildingTestScreen::UpgradePressed() {
  // Only a missing next level is refused here. Cost, requirements and an upgrade under way are
  // dealt with by ShowActions, which disables or hides the button.
  if (!HasSelection() || !_instanceforInfo->getNextLevel()) return;
  BuildingManager::Instance()->StartUpgrade(_instanceforInfo);
  RefreshInfo();
}

void BuildingTestScreen::SellPressed() {
  if (!HasSelection()) return;
  // The selection is emptied as the building is handed over, so the refresh below leaves the
  // sidebar blank instead of reading a removed building.
  BuildingManager::Instance()->RemoveBuilding(std::exchange(_instanceforInfo, nullptr));
  RefreshInfo();
}

void BuildingTestScreen::spawnButtonPressed(Handle<Widget> button) {
  if (_currentMode != BuildingMode::SPAWN || !button) return;
  for (const SpawnButton& spawnButton : _sidebarSpawnButtons) {
    if (spawnButton._button != button) continue;
    // This is the type that showSidebarSpawn last gave the button.
    _selectedSpawn = spawnButton._type;
    _hasSelectedSpawn = true;
  }
}

void BuildingTestScreen::selectBuildingAt(Point gridPos) {
  const Handle<BuildingGridPlacementManager> placement = BuildingGridPlacementManager::Instance();
  const Handle<BuildingInstance> building = placement ? placement->getBuildingAt(gridPos) : nullptr;
  // A click on empty ground keeps the current selection.
  if (!building) return;
  _instanceforInfo = building;
  RefreshInfo();
}

void BuildingTestScreen::spawnBuildingAt(Point gridPos) const {
  if (const auto placement = BuildingGridPlacementManager::Instance())
    placement->spawnBuildingAt(gridPos, _selectedSpawn);
}

void BuildingTestScreen::setButtonStates() const {
  if (_selectButton) _selectButton->SetUsable(_currentMode != BuildingMode::SELECT);
  if (_spawnButton) _spawnButton->SetUsable(_currentMode != BuildingMode::SPAWN);
}

void BuildingTestScreen::updateCurrencyLabels() const {
  for (const CurrencyLabel& labels : _currencyLabels) {
    if (!labels._valueLabel) continue;
    const Currency& currency = CurrencyOf(labels._currency);
    // A maximum of 0 means no limit, as in Currency::ApplyLimit: an amount of 50 shows as "50",
    // and with a maximum of 200 as "50 / 200".
    const std::string maximum = currency._displayMax > 0 ? Format(" / {}", currency._displayMax) : "";
    SetTexts(labels, currency._pLocalisedName(), ToText(currency._displayValue) + maximum);
  }
}

void BuildingTestScreen::showSidebarSpawn() {
  SetShown(_sidebarInfo, false);
  SetShown(_sidebarSpawn, true);
  _hasSelectedSpawn = false;
  _instanceforInfo = nullptr;

  const std::span<const EBuildingType> types = GameDefines::BuildingDefines::_allTypes;
  // Types are handed out by index. With 5 buttons and 3 types, buttons 0 to 2 are shown and 3 and
  // 4 hidden; with more types than buttons, the rest cannot be picked. An empty slot uses up its
  // type.
  for (size_t i = 0; i < _sidebarSpawnButtons.size(); ++i) {
    SpawnButton& spawnButton = _sidebarSpawnButtons[i];
    if (!spawnButton._button) continue;
    spawnButton._button->Owner().SetActive(i < types.size());
    if (i >= types.size()) continue;
    spawnButton._type = types[i];
    SetText(spawnButton._buttonLabel, ToText(types[i]));
  }
}

void BuildingTestScreen::showSidebarInfo() {
  _hasSelectedSpawn = false;
  SetShown(_sidebarInfo, true);
  SetShown(_sidebarSpawn, false);
  // Everything is blanked first because the Show methods write only what applies to a building;
  // otherwise figures of the one shown before would remain.
  for (const Handle<Label>& label :
       {_sidebarInfoType, _sidebarInfoUniqueId, _sidebarInfoRelatedCurrency, _sidebarInfoProductionValue,
        _sidebarInfoStorageValue, _sidebarInfoInternalStorageValue, _sidebarInfoUpgradeSeconds}) {
    SetText(label, "");
  }
  for (const Handle<Button>& button : {_upgradeButton, _sellButton, _collectButton}) SetButton(button, false);
  for (const CurrencyLabel& labels : _sidebarInfoUpgradeCosts) SetTexts(labels, "", "");
}

void BuildingTestScreen::RefreshInfo() {
  // In SPAWN mode the other sidebar is open, and going on would close it and drop the picked type
  // at the next PollUpdate.
  if (_currentMode != BuildingMode::SELECT) return;
  showSidebarInfo();
  showInfoFor(_instanceforInfo);
}

void BuildingTestScreen::showInfoFor(Handle<BuildingInstance> building) {
  if (!building) return;
  _instanceforInfo = building;
  SetText(_sidebarInfoType, ToText(building->_buildingDefinition._type));
  SetText(_sidebarInfoUniqueId, ToText(building->_uniqueId));
  SetText(_sidebarInfoTitle, Format("Level {}", building->_buildingLevel));
  ShowResources(*building);
  ShowActions(*building);
  ShowUpgrade(*building);
}

void BuildingTestScreen::ShowResources(const BuildingInstance& building) const {
  if (building._pHasProduction()) {
    const ResourceValue& rate = *building.getLevel()->getFirstGenerationRate();
    SetText(_sidebarInfoRelatedCurrency, ToText(rate._type));
    SetText(_sidebarInfoProductionValue, Format("{}/min", rate._value));
  }
  if (building._pHasStorage()) {
    const ResourceValue& capacity = *building.getLevel()->getFirstStorageCapacity();
    // Production and storage share this label, so for a building with both, the currency of the
    // storage is the one that stays.
    SetText(_sidebarInfoRelatedCurrency, ToText(capacity._type));
    SetText(_sidebarInfoStorageValue, ToText(capacity._value));
  }
  // Only the first stored resource above zero is shown; with none the label stays blank.
  const ResourceValue* store = ResourceValue::FirstAboveZero(building._currentStoredResources);
  SetText(_sidebarInfoInternalStorageValue, store ? ToText(store->_value) : "");
}

void BuildingTestScreen::ShowActions(const BuildingInstance& building) const {
  const bool canCollect = building._pCanCollectedResources();
  const bool isCollectedByHand = !BuildingManager::Instance()->_doAutomaticallyCollectResources;
  // When collection is by hand, a producing building keeps its button in view but unusable while
  // there is nothing to collect. When it is automatic, the button appears only if something can be
  // collected.
  SetButton(_collectButton, canCollect || (isCollectedByHand && building._pHasProduction()), canCollect);
  SetButton(_upgradeButton, !building._pIsMaxLevel() && !building._pIsUpgrading(),
            building._pCanPlayerAffordUpgrade() && building._pHaveBuildingRequirementsForNextLevelBeenMet());
  SetButton(_sellButton, true);
}

void BuildingTestScreen::ShowUpgrade(const BuildingInstance& building) const {
  // The progress text below needs a first row to go into.
  if (_sidebarInfoUpgradeCosts.empty()) return;
  if (building._pIsUpgrading()) {
    // Rounded down, so that 0.999 shows as 99% and not as a finished upgrade.
    const int percent = Math::FloorToInt(building._pUpgradeProgess() * 100);
    return SetTexts(_sidebarInfoUpgradeCosts.front(), "Progess:", Format("{}%", percent));
  }
  const BuildingData::BuildingLevel* next = building.getNextLevel();
  if (!next) return;
  // Costs beyond the available rows are left out: of 3 costs, 2 rows show the first two. Spare
  // rows stay blank from showSidebarInfo.
  for (size_t i = 0; i < std::min(next->_upgradeCost.size(), _sidebarInfoUpgradeCosts.size()); ++i) {
    const ResourceValue& cost = next->_upgradeCost[i];
    SetTexts(_sidebarInfoUpgradeCosts[i], ToText(cost._type), ToText(cost._value));
  }
  SetText(_sidebarInfoUpgradeSeconds, ToText(next->_upgradeSeconds));
}
