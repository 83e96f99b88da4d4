#pragma once

#include <memory>
#include <string_view>

#include "core/data/xml/xml_element_view.h"

// Reads XML text with one shared parser. What it gives does not depend on the parser afterwards.
namespace Xml {

constexpr int MAX_DEPTH = 200;

// Both give the root element: one to edit, one to read. They raise an Error for a text that is not well formed or
// nests beyond MAX_DEPTH. Entities that a document declares itself are never expanded.
std::shared_ptr<XmlElement> Parse(std::string_view xml);
XmlElementView Load(std::string_view xml);

// Frees the parser's working storage.
void Release();

}  // namespace Xml
