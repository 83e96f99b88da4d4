#pragma once

#include "platform/reflect/enums.h"

class Currency;

namespace GameDefines::CurrencyDefines {

// The names are stored keys.
enum class CurrencyType { NORMAL_1, NORMAL_2, NORMAL_3, PREMIUM, CLICKS };
VELTO_ENUM(CurrencyType, NORMAL_1, NORMAL_2, NORMAL_3, PREMIUM, CLICKS)

inline constexpr CurrencyType _allTypes[] = {CurrencyType::NORMAL_1, CurrencyType::NORMAL_2, CurrencyType::NORMAL_3,
                                             CurrencyType::PREMIUM, CurrencyType::CLICKS};

// All five load together on first use, and last for the run.
Currency& CurrencyOf(CurrencyType type);

}  // namespace GameDefines::CurrencyDefines

using GameDefines::CurrencyDefines::CurrencyOf;
using GameDefines::CurrencyDefines::CurrencyType;
