#include "core/data/xml/xml.h"

#include <pugixml.hpp>
#include <ranges>

#include "platform/base/error.h"
#include "platform/base/run_local.h"
#include "platform/text/format.h"

namespace Xml {
namespace {

using OpenElements = std::vector<const XmlElement*>;  // outermost first

RunLocal<pugi::xml_document> parser;

[[noreturn]] void Reject(std::string_view problem) { throw Error(Format("Invalid XML: {}", problem)); }

std::string FindNamespace(std::string_view name, const OpenElements& open) {
  const size_t colon = name.find(':');
  const std::string declaration = colon == name.npos ? "xmlns" : Format("xmlns:{}", name.substr(0, colon));
  for (const XmlElement* element : open | std::views::reverse) {
    if (const std::string* uri = element->attributes.Find(declaration)) return *uri;
  }
  return "";
}

std::shared_ptr<XmlElement> Build(pugi::xml_node node, OpenElements& open) {
  if (std::ssize(open) == MAX_DEPTH) Reject("it is nested too deeply");
  const auto element = std::make_shared<XmlElement>();
  element->name = node.name();
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (element->attributes.Contains(attribute.name())) Reject(Format("{} is given twice", attribute.name()));
    element->attributes[attribute.name()] = attribute.value();
  }

  open.push_back(element.get());
  element->namespaceUri = FindNamespace(element->name, open);
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element->children.push_back(Build(child, open));
    } else {
      element->text += child.value();
    }
  }
  open.pop_back();
  return element;
}

}  // namespace

std::shared_ptr<XmlElement> Parse(std::string_view xml) {
  // As a fragment, because the parser would otherwise pass over text outside the root in silence.
  constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_fragment;
  // The parser takes a NUL byte for the end, and would pass over whatever a damaged file holds after it.
  if (const size_t nul = xml.find('\0'); nul != std::string_view::npos) Reject(Format("a NUL byte at byte {}", nul));
  const pugi::xml_parse_result result = parser->load_buffer(xml.data(), xml.size(), OPTIONS, pugi::encoding_utf8);
  if (!result) Reject(Format("{} at byte {}", result.description(), result.offset));

  const pugi::xml_node root = parser->first_child();
  if (root.type() != pugi::node_element || root.next_sibling()) Reject("it must be exactly one element");
  OpenElements open;
  return Build(root, open);
}

XmlElementView Load(std::string_view xml) { return XmlElementView(Parse(xml)); }

void Release() { parser->reset(); }

}  // namespace Xml
