/*
 * Searches lists of amounts in order, and holds costs against the balances that CurrencyOf gives.
 */
#include "actors/basebuilding/resource_value.h"

#include <algorithm>

#include "actors/basebuilding/currency.h"

const ResourceValue* ResourceValue::Find(std::span<const ResourceValue> values, CurrencyType type) {
  const auto found = std::ranges::find(values, type, &ResourceValue::_type);
  // Points into the caller's list, so it is good only while that list stays unchanged.
  return found == values.end() ? nullptr : &*found;
}

const ResourceValue* ResourceValue::FirstAboveZero(std::span<const ResourceValue> values) {
  const auto found = std::ranges::find_if(values, [](const ResourceValue& entry) { return entry._value > 0; });
  return found == values.end() ? nullptr : &*found;
}

bool ResourceValue::CanPlayerAfford(std::span<const ResourceValue> costs) {
  // An empty list passes, and so does a cost equal to the balance.
  return std::ranges::all_of(
      costs, [](const ResourceValue& cost) { return CurrencyOf(cost._type)._displayValue >= cost._value; });
}
