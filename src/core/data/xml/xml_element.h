#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"

// One element of an XML document. Elements are shared, so each stays good after its parent or its document has gone.
struct XmlElement {
  std::string name;          // with its prefix, if it has one
  std::string namespaceUri;  // empty when it is in none
  std::string text;          // all of its own character content
  OrderedMap<std::string, std::string> attributes;
  std::vector<std::shared_ptr<XmlElement>> children;
};
