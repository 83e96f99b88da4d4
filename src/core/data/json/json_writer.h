#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/trackable.h"
#include "platform/text/format.h"

// Writes JSON text token by token. Make one where it is needed, or borrow the shared one from Extensions::BeginJson.
class JsonWriter : public Trackable {
 public:
  // One member or element to a line, indented by tabs. Off at first.
  void _pPrettyPrint(bool isOn) { _isPrettyPrint = isOn; }
  // Raises an Error for a token that cannot come next, and leaves the text as it was. On at first.
  void _pValidate(bool isOn) { _isValidating = isOn; }

  void WriteObjectStart() { Open('{', '}'); }
  void WriteObjectEnd() { Close('}'); }
  void WriteArrayStart() { Open('[', ']'); }
  void WriteArrayEnd() { Close(']'); }
  void WritePropertyName(std::string_view name);

  void Write(std::string_view text);
  // Reads back as a Double. JSON has no number for NaN and the infinities, so those become strings.
  void Write(double number);
  template <std::integral T>
  void Write(T value) {
    if constexpr (std::same_as<T, bool>) {
      WriteBare(value ? "true" : "false");
    } else {
      WriteBare(ToText(value));
    }
  }
  void WriteNull() { WriteBare("null"); }

  std::string ToString() const override { return _text; }

 private:
  struct Container {
    char closer;
    bool hasItems = false;
  };

  void Open(char opener, char closer);
  void Close(char closer);
  void WriteBare(std::string_view value);
  void BeginValue();
  void BeginItem();
  void BreakLine();
  void AppendQuoted(std::string_view text);
  bool IsInside(char closer) const { return !_open.empty() && _open.back().closer == closer; }
  void Require(bool isAllowed, std::string_view problem) const;

  std::string _text;
  std::vector<Container> _open;  // outermost first
  bool _isAfterName = false;
  bool _isPrettyPrint = false;
  bool _isValidating = true;
};
