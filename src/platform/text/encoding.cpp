/*
 * Converts UTF-8 to and from UTF-16, and bytes to and from base64 and percent-escaped text,
 * keeping no state between calls. TakeCodePoint and AppendUtf8 do the UTF-8 work for both UTF-16
 * directions and share IsScalar and Utf8Length, so reading and writing agree on what is valid. The
 * UTF conversions replace bad input and carry on, whereas FromBase64 and FromPercentEncoding give
 * up with no value.
 */
#include "platform/text/encoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "platform/text/text.h"

namespace Text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Clearing the low 11 bits maps all of 0xD800 to 0xDFFF to 0xD800, so one comparison rules out
// both halves of a surrogate pair.
bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c & ~0x7FFu) != HIGH_SURROGATES; }
int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < FIRST_PAIRED ? 3 : 4; }

// The byte that a "%" and two hexadecimal digits at `at` stand for.
std::optional<char> EscapedAt(std::string_view text, size_t at) {
  uint8_t byte = 0;
  const char* digits = text.data() + at + 1;
  // The length is tested before the digits are read. Comparing the end pointer demands two digits:
  // "%4G" stops after one and gives none.
  if (text[at] != '%' || at + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
    return std::nullopt;
  }
  return static_cast<char>(byte);
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // The lead byte goes even when it turns out to be invalid, so each call shortens the text and a
  // loop over it ends.
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 bit marks a continuation byte without a lead, and more than four fit no UTF-8
  // sequence.
  if (length == 1 || length > 4) return REPLACEMENT;

  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, since it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The length check refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not
  // two.
  return IsScalar(codePoint) && Utf8Length(codePoint) == length ? codePoint : REPLACEMENT;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsScalar(codePoint)) codePoint = REPLACEMENT;
  const int length = Utf8Length(codePoint);
  // The cast to char keeps the low byte of the marker. For U+20AC the length is 3, 0xFF00 >> 3
  // ends in 0xE0, and the bytes become E2 82 AC.
  const int marker = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(marker | codePoint >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t codePoint = TakeCodePoint(text);
    if (codePoint < FIRST_PAIRED) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D and whose low ten give
      // 0xDE00. The subtraction leaves the low ten bits alone, so the next line can skip it.
      units += static_cast<char16_t>(HIGH_SURROGATES + ((codePoint - FIRST_PAIRED) >> 10));
      units += static_cast<char16_t>(LOW_SURROGATES + (codePoint & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t codePoint = units[i];
    if ((codePoint & 0xFC00) == HIGH_SURROGATES && i + 1 < units.size() && (units[i + 1] & 0xFC00) == LOW_SURROGATES) {
      // The increment consumes the low surrogate too. A surrogate without its partner skips this
      // step and is replaced in AppendUtf8.
      codePoint = FIRST_PAIRED + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
    }
    AppendUtf8(text, codePoint);
  }
  return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view MARK = "\xEF\xBB\xBF";
  return text.substr(text.starts_with(MARK) ? MARK.size() : 0);
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= static_cast<uint8_t>(bytes[at + i]) << (16 - 8 * i);
    // A group of n bytes yields n + 1 digits and "=" for the rest: the single byte 0x4D gives
    // "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? BASE64_DIGITS[group >> (18 - 6 * i) & 0x3F] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) return std::nullopt;
  // At most two "=" are dropped. Any other is not among the digits, so the lookup below refuses
  // it.
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();

  std::string bytes;
  uint32_t pending = 0;
  int pendingBits = 0;
  for (const char digit : digits) {
    const size_t value = BASE64_DIGITS.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    pending = pending << 6 | static_cast<uint32_t>(value);
    pendingBits += 6;
    // Bits already written stay in `pending`, but the cast cuts them off. For "TQ==" 12 bits are
    // gathered, the top 8 give 0x4D and the last 4 are dropped.
    if (pendingBits >= 8) bytes += static_cast<char>(pending >> (pendingBits -= 8));
  }
  return bytes;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The first 62 base64 digits are the letters and numerals, which leaves "+" and "/" to be
    // escaped. Work goes byte by byte, so a character of two UTF-8 bytes becomes two escapes.
    if (Contains(BASE64_DIGITS.substr(0, 62), {&c, 1}) || Contains("-_.~", {&c, 1})) {
      escaped += c;
    } else {
      escaped += c == ' ' ? "+" : Format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (const std::optional<char> byte = EscapedAt(text, i)) {
      plain += *byte;
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::optional<std::string> FromPercentEncoding(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
    } else if (const std::optional<char> byte = EscapedAt(text, i)) {
      plain += *byte;
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return plain;
}

}  // namespace Text
