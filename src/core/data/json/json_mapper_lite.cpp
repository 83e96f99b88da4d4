/*
 * Turns JSON text into a JsonNode tree in a single pass, without building the library's own
 * document first. ToObject runs the library's event parser, which calls TreeBuilder for each
 * token. The builder keeps a stack of open containers, and each new node goes into the top one, or
 * becomes the root when the stack is empty. Problems in the text leave as an Error through Reject,
 * while a handler that returns false just ends the reading.
 */
#include "core/data/json/json_mapper_lite.h"

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/text/text.h"

namespace JsonMapperLite {
namespace {

constexpr bool DO_DEBUG = false;

template <class... Args>
void Trace(fmt::format_string<FormatDetail::ShownType<Args>...> format, const Args&... args) {
  if (DO_DEBUG) Log::Message("JsonMapperLite: " + Format(format, args...));
}

[[noreturn]] void Reject(std::string_view problem) { throw Error(Format("Invalid JSON: {}", problem)); }

// Receives the reader's tokens, under the names that the library calls. Answering false stops the reading.
class TreeBuilder {
 public:
  // Only storing an object member sets the flag. So "[1, 2]" and a bare "{}" give a missing node,
  // while [{"a": 1}] gives its Array.
  JsonNode Result() const { return _loadedAnything ? _root : nullptr; }

  bool start_object(size_t) {
    if (_open.empty()) {
      Trace("Json checked and started with a Object.");
    } else {
      Trace("{}Object Started", IsInArray() ? "Array " : "");
    }
    // Starts as None and becomes an Object when Set stores its first member. An object without
    // members therefore stays None.
    return Open(JsonNode::NewNone());
  }

  bool start_array(size_t) {
    if (_open.empty()) Trace("Json checked and started with a Array.");
    Trace("Array Started");
    return Open(JsonNode::NewArray());
  }

  bool end_object() { return Close(JsonType::Object); }
  bool end_array() { return Close(JsonType::Array); }

  bool key(const std::string& name) {
    Trace("Property name found [{}]", name);
    _key = name;
    return true;
  }

  // In an array nothing is stored but reading goes on, so [1, null, 2] becomes [1, 2] and later
  // elements move down an index.
  bool null() { return IsInArray() || StoreScalar(JsonNode("Null")); }
  bool boolean(bool flag) { return StoreScalar(JsonNode(flag)); }
  bool string(const std::string& text) { return StoreScalar(JsonNode(text)); }

  bool number_integer(int64_t number) {
    // The value alone decides the type: 5 gives an Int, 3000000000 a Long.
    return StoreScalar(std::in_range<int32_t>(number) ? JsonNode(static_cast<int32_t>(number)) : JsonNode(number));
  }

  bool number_unsigned(uint64_t number) {
    // The library sends non-negative integers here, up to the unsigned 64-bit limit. Those above
    // 9223372036854775807 have no Long and are refused before the cast could change them.
    if (!std::in_range<int64_t>(number)) RejectInteger();
    return number_integer(static_cast<int64_t>(number));
  }

  // The library also sends integers here when they are too large for it.
  bool number_float(double number, const std::string& written) {
    // Only digits and a minus sign mean an integer that the library could hold only by rounding.
    // "1.5" and "1e3" contain other characters and pass as Doubles.
    if (std::ranges::all_of(written, [](char c) { return c == '-' || (c >= '0' && c <= '9'); })) RejectInteger();
    return StoreScalar(JsonNode(number));
  }

  bool binary(const nlohmann::json::binary_t&) { return false; }

  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string_view message = error.what();
    Reject(message.substr(message.find("] ") + 2));  // without the library's error code
  }

 private:
  [[noreturn]] static void RejectInteger() { Reject("an integer does not fit 64 bits"); }

  bool IsInArray() const { return !_open.empty() && _open.back().Is(JsonType::Array); }

  bool Open(JsonNode container) {
    // Tested before the push, so 200 nested containers are accepted and the 201st raises.
    if (std::ssize(_open) == MAX_DEPTH) Reject("it is nested too deeply");
    // Must come before the push, as Store takes the top of the stack for the parent. The tree and
    // the stack then refer to the same node, so whatever is added through the stack shows up in
    // the tree.
    Store(container);
    _open.push_back(std::move(container));
    return true;
  }

  bool Close(JsonType type) {
    Trace("{} Ended", type);
    _open.pop_back();
    return true;
  }

  bool StoreScalar(JsonNode scalar) {
    // A scalar needs a container around it. A text such as "5" is logged and stops the parser, and
    // the result is a missing node.
    if (_open.empty()) {
      Log::Error("Unexpected Token when reading JSONData");
      return false;
    }
    // The outer test spares the building of the traced name for each scalar when tracing is off.
    if (DO_DEBUG) Trace("{} found [{}]", TracedName(scalar.Type()), scalar);
    Store(std::move(scalar));
    return true;
  }

  void Store(JsonNode node) {
    if (_open.empty()) {
      _root = std::move(node);
    } else if (IsInArray()) {
      _open.back().Add(std::move(node));
    } else {
      // The key can be moved out because the next member brings its own through key() before its
      // value.
      _open.back().Set(std::move(_key), std::move(node));
      _loadedAnything = true;
    }
  }

  std::string TracedName(JsonType type) const {
    if (!IsInArray()) return ToText(type);
    return "Array " + (type == JsonType::Boolean ? "bool" : Text::ToLower(ToText(type)));
  }

  JsonNode _root;
  std::vector<JsonNode> _open;  // the containers around the next token, outermost first
  std::string _key;
  bool _loadedAnything = false;
};

}  // namespace

JsonNode ToObject(std::string_view json) {
  // The library takes a NUL byte for the end, and would pass over whatever a damaged file holds after it.
  if (const size_t nul = json.find('\0'); nul != std::string_view::npos) Reject(Format("a NUL byte at byte {}", nul));
  TreeBuilder builder;
  // The returned flag is not needed: bad syntax raises from parse_error, and a stop by a handler
  // leaves Result() missing. Strict reading also refuses text after the value, as in {"a": 1} x.
  nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return builder.Result();
}

}  // namespace JsonMapperLite
