#pragma once

#include <span>

#include "actors/basebuilding/currency_defines.h"
#include "platform/reflect/reflect.h"

// An amount of one currency: a cost, a rate per minute, a capacity or what is in store.
struct ResourceValue {
  // The first entry that fits, or null.
  static const ResourceValue* Find(std::span<const ResourceValue> values, CurrencyType type);
  static const ResourceValue* FirstAboveZero(std::span<const ResourceValue> values);
  static bool CanPlayerAfford(std::span<const ResourceValue> costs);

  CurrencyType _type = CurrencyType::NORMAL_1;
  int _value = 0;

  VELTO_RECORD(ResourceValue, _type, _value)
};
