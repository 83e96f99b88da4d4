/*
 * Builds one Currency for each entry of _allTypes and hands out references into that map.
 */
#include "actors/basebuilding/currency_defines.h"

#include <map>

#include "actors/basebuilding/currency.h"
#include "platform/base/run_local.h"

namespace GameDefines::CurrencyDefines {

Currency& CurrencyOf(CurrencyType type) {
  static RunLocal<std::map<CurrencyType, Currency>> _currencies{[] {
    std::map<CurrencyType, Currency> currencies;
    for (const CurrencyType each : _allTypes) currencies.try_emplace(each, each);
    return currencies;
  }};
  // Throws for a type that _allTypes does not list.
  return _currencies->at(type);
}

}  // namespace GameDefines::CurrencyDefines
