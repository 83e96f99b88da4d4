/*
 * Parses JSON and gives typed access to it, with complaints that say where in the document the
 * trouble lies. A child node gets its parent's place plus its own key, name or index, and the
 * typed getters go through Expect, which leads to Fail and its Error. Nodes point into the parsed
 * document, so the result of Parse must outlive them.
 */
#include "platform/content/document_node.h"

#include <set>

#include "platform/base/error.h"
#include "platform/text/format.h"

DocumentNode::Json DocumentNode::Parse(std::string_view text) {
  constexpr int DEEPEST = 100;
  // The library takes a NUL byte for the end, and would pass over whatever a damaged file holds after it.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw Error(Format("there is a NUL byte at byte {}", nul));
  }
  // One set of keys for each open object: {"a": {"a": 1}} passes, while {"a": 1, "a": 2} is
  // refused. Without this the library would quietly keep one of the two values.
  std::vector<std::set<std::string>> openObjects;
  const auto check = [&](int depth, Json::parse_event_t event, Json& value) {
    if (depth > DEEPEST) throw Error("it is nested too deeply");
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second) {
      throw Error(Format("the key {} is given twice in one object", value.dump()));
    }
    return true;
  };
  try {
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string message = error.what();
    throw Error(message.substr(message.find("] ") + 2));  // without the library's error code
  }
}

void DocumentNode::Fail(std::string_view problem) const {
  throw Error(Format("at {}: {}", _place.empty() ? "the top" : _place, problem));
}

void DocumentNode::Expect(bool isRight, std::string_view what) const {
  if (isRight) return;
  // A list or object is named by its kind, since written out it could be very long; a simple value
  // is shown as it stands.
  Fail(Format("expected {}, not {}", what,
              _json->is_structured() ? Format("an {}", _json->type_name()) : _json->dump()));
}

bool DocumentNode::Bool() const {
  Expect(_json->is_boolean(), "true or false");
  return _json->get<bool>();
}

int64_t DocumentNode::Integer() const {
  // The library counts unsigned values as integers too. 9223372036854775808 is one past the
  // largest int64_t and would come out negative without this check.
  const bool isTooLarge = _json->is_number_unsigned() && !std::in_range<int64_t>(_json->get<uint64_t>());
  Expect(_json->is_number_integer() && !isTooLarge, "a whole number");
  return _json->get<int64_t>();
}

double DocumentNode::Number() const {
  Expect(_json->is_number(), "a number");
  return _json->get<double>();
}

const std::string& DocumentNode::String() const {
  Expect(_json->is_string(), "a text");
  return _json->get_ref<const std::string&>();
}

std::vector<DocumentNode> DocumentNode::Elements() const {
  Expect(_json->is_array(), "a list");
  std::vector<DocumentNode> elements;
  for (const Json& element : *_json) {
    // Looking for a key in an element that is no object finds nothing. Under "objects", a third
    // element named "Door" gets the place "objects[Door]", and one without a name "objects[2]".
    const auto name = element.find("name");
    const bool isNamed = name != element.end() && name->is_string();
    elements.emplace_back(element,
                          Format("{}[{}]", _place, isNamed ? name->get<std::string>() : ToText(elements.size())));
  }
  return elements;
}

std::vector<std::pair<std::string, DocumentNode>> DocumentNode::Members() const {
  Expect(_json->is_object(), "an object");
  std::vector<std::pair<std::string, DocumentNode>> members;
  for (const auto& [key, value] : _json->items()) {
    members.emplace_back(key, DocumentNode(value, _place.empty() ? key : _place + "." + key));
  }
  return members;
}

std::optional<DocumentNode> DocumentNode::Member(const std::string& key) const {
  Expect(_json->is_object(), "an object");
  const auto found = _json->find(key);
  if (found == _json->end()) return std::nullopt;
  return DocumentNode(*found, _place.empty() ? key : _place + "." + key);
}

void DocumentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown key");
  }
}
