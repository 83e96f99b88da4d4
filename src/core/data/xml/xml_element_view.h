#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/xml/xml_element.h"

// Read-only navigation from one element, which it keeps alive. Without an element it has no tag, text or children.
class XmlElementView {
 public:
  explicit XmlElementView(std::shared_ptr<const XmlElement> node = nullptr) : _node(std::move(node)) {}

  std::optional<std::string> _pTag() const;
  std::optional<std::string> _pText() const;
  const OrderedMap<std::string, std::string>* _pAttributes() const { return _node ? &_node->attributes : nullptr; }
  int _pCount() const { return _node ? static_cast<int>(_node->children.size()) : 0; }

  std::optional<XmlElementView> GetChildAtIndex(int index) const;
  // The first with exactly that tag.
  std::optional<XmlElementView> GetChild(std::string_view name) const;
  // Tags separated by "/".
  std::optional<XmlElementView> GetChildAt(std::string_view path) const;

 private:
  std::shared_ptr<const XmlElement> _node;
};
