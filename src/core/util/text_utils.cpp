#include "core/util/text_utils.h"

#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace Utils {
namespace {

constexpr size_t HEX_COLOR_DIGITS = 6;

int ToByte(float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); }

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char32_t c) { return IsDigit(c) || Text::IsUpper(c) || Text::IsLower(c); }

}  // namespace

std::string ColorToHex(Color color, bool prefixHash) {
  return Format("{}{:02X}{:02X}{:02X}", prefixHash ? "#" : "", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

Color HexToColor(std::string_view hex) {
  const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0, HEX_COLOR_DIGITS);
  return Color::Parse(Format("#{}", digits)).value_or(Colors::MAGENTA);
}

std::string FormatLikeInspectorVariable(std::string_view str) {
  std::string words;
  bool joinsNext = false;
  while (!str.empty()) {
    char32_t c = Text::TakeCodePoint(str);
    if (words.empty()) {
      if (!IsLetterOrDigit(c)) continue;
      c = Text::ToUpper(c);
    }
    const bool startsWord = Text::IsUpper(c) || IsDigit(c);
    if (startsWord && !joinsNext && !words.empty()) words += ' ';
    Text::AppendUtf8(words, c);
    joinsNext = startsWord || c == '_';
  }
  return words;
}

bool isBase64Encoded(std::string_view str) { return !str.empty() && Text::FromBase64(str).has_value(); }

}  // namespace Utils
