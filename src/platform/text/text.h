#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/format.h"

// UTF-8 text, handled the same way in every locale.
namespace Text {

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

bool Contains(std::string_view text, std::string_view piece);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);

// Case is known for the Latin, Greek and Cyrillic alphabets.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
inline bool IsUpper(char32_t codePoint) { return ToLower(codePoint) != codePoint; }
inline bool IsLower(char32_t codePoint) { return ToUpper(codePoint) != codePoint; }
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text must be the value, apart from white space around it; a number out of range gives none.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true" or "false" in any case
// Digits alone, as protocols write a length or a count of seconds: no sign and no white space.
std::optional<uint64_t> ParseDigits(std::string_view text);

std::string Fixed(double value, int decimals);

}  // namespace Text
