#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8 and other forms. Malformed UTF-8 and lone surrogates become U+FFFD.
namespace Text {

// Removes the first code point from a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
inline size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string_view WithoutByteOrderMark(std::string_view text);

std::string ToBase64(std::string_view bytes);
// Skips white space. None for any other stray character and for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

// As in a form: a space is "+". Unescaping leaves a "%" without two hexadecimal digits as it is.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);
// As in a URI, where a "+" is itself. None where a "%" lacks two hexadecimal digits.
std::optional<std::string> FromPercentEncoding(std::string_view text);

}  // namespace Text
