#pragma once

#include <functional>
#include <string>

#include "actors/basebuilding/currency_defines.h"

// How much the player has of one currency, stored under the name of its type. There is one of each: see CurrencyOf.
class Currency {
 public:
  explicit Currency(CurrencyType type) : _type(type) { Load(); }

  int _pRealValue() const { return _displayValue; }
  bool _pIsMaxedOut() const { return _displayMax > 0 && _displayValue == _displayMax; }
  std::string _pLocalisedName() const;

  // What exceeds the maximum is lost.
  void AddToCurrency(int currencyToAdd);
  // False, and no change, when there is not that much. A negative amount adds, past the maximum too.
  bool SubtractFromCurrency(int currencyToSubtract);
  // An amount that this lowers is stored only with the next change.
  void setLimit(int limit);

  void Load();
  void Save() const;
  void ClearPlayerPrefs() const;

  std::function<void()> onChangeCallback;
  const CurrencyType _type;
  int _displayValue = 0;
  int _displayMax = 0;  // 0 or less for no maximum

 private:
  void ApplyLimit();
  void OnChanged() const;
};
