#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/reflect/enums.h"
#include "platform/text/text.h"

namespace VeltoEngine::EnumUtils {

template <ReflectedEnum EnumType>
bool EnumHasValue(std::string_view input) {
  return Enums::Parse<EnumType>(input).has_value();
}

// Takes a member's exact name, or any whole number that the type can hold. On failure `enumerator` stays as it was.
template <ReflectedEnum EnumType>
bool ToEnum(std::string_view input, EnumType& enumerator) {
  std::optional<EnumType> parsed = Enums::Parse<EnumType>(input);
  const std::optional<int64_t> number = Text::ParseLong(input);
  if (number && std::in_range<std::underlying_type_t<EnumType>>(*number)) parsed = static_cast<EnumType>(*number);
  enumerator = parsed.value_or(enumerator);
  return parsed.has_value();
}

// A prepared table from member names to values, with a default for any other text.
template <ReflectedEnum EnumType>
class FromStringMap {
 public:
  explicit FromStringMap(bool isCaseSensitive = true) : FromStringMap(EnumType{}, isCaseSensitive) {}
  explicit FromStringMap(EnumType defaultValue, bool isCaseSensitive = true)
      : _defaultValue(defaultValue), _isCaseSensitive(isCaseSensitive) {
    Initialize();
  }

  EnumType Lookup(std::string_view name) const { return TryLookup(name).value_or(_defaultValue); }

  std::optional<EnumType> TryLookup(std::string_view name) const {
    const auto found = _dict.find(KeyOf(name));
    return found == _dict.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  void Initialize() {
    for (const Enumerator& member : Enums::Members<EnumType>()) {
      _dict.emplace(KeyOf(member.name), static_cast<EnumType>(member.value));
    }
  }

  std::string KeyOf(std::string_view name) const { return _isCaseSensitive ? std::string(name) : Text::ToUpper(name); }

  std::unordered_map<std::string, EnumType> _dict;
  EnumType _defaultValue;
  bool _isCaseSensitive;
};

}  // namespace VeltoEngine::EnumUtils
