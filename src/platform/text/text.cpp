/*
 * Splits, joins, searches, trims, changes the case of and parses UTF-8 text without consulting a
 * locale. Case mapping decodes each code point, looks it up in one table that serves both
 * directions, and encodes it again. The number parsers share ParseNumber, which trims first and
 * reports failure as an empty optional.
 */
#include "platform/text/text.h"

#include <algorithm>
#include <charconv>

#include "platform/text/encoding.h"

namespace Text {
namespace {

// Capitals from first to last, every stride-th code point, whose small letter lies offset further on.
struct CaseRange {
  char32_t first, last, stride, offset;

  // In an alternating range the stride of 2 picks out the capitals: from 0x100, 0x102 is a capital
  // and 0x101 is not.
  bool HasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

// The gaps matter: 0xD7, the multiplication sign, lies between two ranges and so keeps its value
// in either direction.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 1, 32},   {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},
    {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  while (!text.empty()) AppendUtf8(mapped, map(TakeCodePoint(text)));
  return mapped;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes a minus but no plus, so one plus is removed here. In "+-5" it stays, and
  // parsing fails instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end counts as failure, so "12px" gives none rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) { return SplitAtAny(text, {&separator, 1}); }

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find_first_of(separators);
    pieces.emplace_back(text.substr(0, end));
    // The piece after the last separator is stored before this return, so "a," gives "a" and an
    // empty piece.
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search resumes behind each match, so inserted text is never searched again and the loop
  // ends even if `to` contains `from`. An empty `from` would match forever, hence the check; the
  // text then comes back unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

char32_t ToUpper(char32_t codePoint) {
  for (const CaseRange& range : CASE_RANGES) {
    // For a code point below the offset the unsigned subtraction wraps to a huge value, which lies
    // outside the range.
    if (range.HasCapital(codePoint - range.offset)) return codePoint - range.offset;
  }
  return codePoint;
}

char32_t ToLower(char32_t codePoint) {
  for (const CaseRange& range : CASE_RANGES) {
    if (range.HasCapital(codePoint)) return codePoint + range.offset;
  }
  return codePoint;
}

// The parameter type of MapCodePoints selects the overload for a single code point.
std::string ToUpper(std::string_view text) { return MapCodePoints(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapCodePoints(text, ToLower); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::optional<int32_t> ParseInt(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<uint64_t> ParseDigits(std::string_view text) {
  // Checked up front because ParseNumber alone would accept " 5" and "+5". It still refuses digits
  // too large for 64 bits.
  if (text.empty() || !std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; })) {
    return std::nullopt;
  }
  return ParseNumber<uint64_t>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trimmed(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

}  // namespace Text
