/*
 * Builds JSON text by appending tokens, and tracks the open containers to place commas and line
 * breaks and to refuse tokens out of order. A value passes through BeginValue, which checks its
 * place, and then BeginItem, which separates it from the one before. A property name calls
 * BeginItem itself, so the value after it adds no separator. Checks come before the first change
 * to the text or state, so a refused token leaves the writer usable.
 */
#include "core/data/json/json_writer.h"

#include <cmath>

#include "platform/base/error.h"
#include "platform/text/encoding.h"

void JsonWriter::WritePropertyName(std::string_view name) {
  Require(IsInside('}') && !_isAfterName, "a property name cannot come here");
  BeginItem();
  AppendQuoted(name);
  _text += _isPrettyPrint ? " : " : ":";
  _isAfterName = true;
}

void JsonWriter::Write(std::string_view text) {
  BeginValue();
  AppendQuoted(text);
}

void JsonWriter::Write(double number) {
  const std::string text = ToText(number);
  // JSON has no such numbers, so the text goes to the string overload, which quotes it.
  if (!std::isfinite(number)) return Write(text);
  // A text such as "3" becomes "3.0", since without a point or exponent it would read back as an
  // Int.
  WriteBare(text.find_first_of(".E") == std::string::npos ? text + ".0" : text);
}

void JsonWriter::Open(char opener, char closer) {
  BeginValue();
  _text += opener;
  _open.push_back({closer});
}

void JsonWriter::Close(char closer) {
  Require(IsInside(closer) && !_isAfterName, "the end does not match what is open");
  // With validation off, an end may arrive with nothing open. The closer is then written without
  // touching the stack.
  if (!_open.empty()) {
    const bool hasItems = _open.back().hasItems;
    _open.pop_back();
    // Comes after the pop, so that the closer lines up with the line that opened the container. An
    // empty container gets no break and stays "[]".
    if (hasItems) BreakLine();
  }
  _text += closer;
  _isAfterName = false;
}

void JsonWriter::WriteBare(std::string_view value) {
  BeginValue();
  _text += value;
}

void JsonWriter::BeginValue() {
  // The name has already written the comma and line break for this member.
  if (std::exchange(_isAfterName, false)) return;
  Require(!IsInside('}'), "a value in an object needs a property name");
  // Only one value may stand at the top level: after "[1]" nothing is open but the text is not
  // empty, so another value is refused.
  Require(!_open.empty() || _text.empty(), "the text is already complete");
  BeginItem();
}

void JsonWriter::BeginItem() {
  if (_open.empty()) return;
  // The first item only sets the flag, and each later one puts a comma before itself, so no comma
  // trails at the end.
  if (std::exchange(_open.back().hasItems, true)) _text += ',';
  BreakLine();
}

void JsonWriter::BreakLine() {
  if (!_isPrettyPrint) return;
  _text += '\n';
  _text.append(_open.size(), '\t');
}

// Goes by code points, which mends malformed UTF-8: the reader would refuse the whole text for it.
void JsonWriter::AppendQuoted(std::string_view text) {
  _text += '"';
  while (!text.empty()) {
    // Each call takes its code point off the front of `text`, which is what ends the loop.
    switch (const char32_t codePoint = Text::TakeCodePoint(text)) {
      case '"': _text += "\\\""; break;
      case '\\': _text += "\\\\"; break;
      case '\b': _text += "\\b"; break;
      case '\f': _text += "\\f"; break;
      case '\n': _text += "\\n"; break;
      case '\r': _text += "\\r"; break;
      case '\t': _text += "\\t"; break;
      default:
        if (codePoint < ' ') {
          _text += Format("\\u{:04X}", static_cast<int>(codePoint));
        } else {
          Text::AppendUtf8(_text, codePoint);
        }
    }
  }
  _text += '"';
}

void JsonWriter::Require(bool isAllowed, std::string_view problem) const {
  if (_isValidating && !isAllowed) throw Error(Format("Cannot write JSON: {}", problem));
}
