#include "actors/basebuilding/currency.h"

#include "actors/basebuilding/saturating_add.h"
#include "core/data/localisation/localisation_facade.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"

std::string Currency::_pLocalisedName() const {
  const std::string name = LocalisationFacade::Instance().GetString("Currencies." + ToText(_type)).value_or("");
  return name.empty() ? ToText(_type) : name;
}

void Currency::AddToCurrency(int currencyToAdd) {
  if (currencyToAdd <= 0) return;
  _displayValue = SaturatingAdd(_displayValue, currencyToAdd);
  ApplyLimit();
  OnChanged();
}

bool Currency::SubtractFromCurrency(int currencyToSubtract) {
  if (_displayValue < currencyToSubtract) return false;
  _displayValue = SaturatingAdd(_displayValue, -int64_t{currencyToSubtract});
  OnChanged();
  return true;
}

void Currency::setLimit(int limit) {
  _displayMax = limit;
  ApplyLimit();
}

void Currency::Load() { _displayValue = Preferences::GetInt(ToText(_type), _displayValue); }

// Another copy of the game on the same folder adds to the amount and spends from it too, so what is stored is changed
// by this run's own change, not replaced by its figure.
void Currency::Save() const { Preferences::SetMergedInt(ToText(_type), _displayValue, Preferences::MergeCount); }

void Currency::ClearPlayerPrefs() const { Preferences::DeleteKey(ToText(_type)); }

void Currency::ApplyLimit() {
  if (_displayMax > 0) _displayValue = std::min(_displayValue, _displayMax);
}

void Currency::OnChanged() const {
  if (const auto callback = onChangeCallback) callback();
  Save();
}
