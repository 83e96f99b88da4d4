#include "core/data/xml/xml_element_view.h"

#include "platform/text/text.h"

std::optional<std::string> XmlElementView::_pTag() const { return _node ? std::optional(_node->name) : std::nullopt; }

std::optional<std::string> XmlElementView::_pText() const { return _node ? std::optional(_node->text) : std::nullopt; }

std::optional<XmlElementView> XmlElementView::GetChildAtIndex(int index) const {
  if (index < 0 || index >= _pCount()) return std::nullopt;
  return XmlElementView(_node->children[index]);
}

std::optional<XmlElementView> XmlElementView::GetChild(std::string_view name) const {
  for (int i = 0; i < _pCount(); ++i) {
    if (_node->children[i]->name == name) return GetChildAtIndex(i);
  }
  return std::nullopt;
}

std::optional<XmlElementView> XmlElementView::GetChildAt(std::string_view path) const {
  std::optional<XmlElementView> view = *this;
  for (const std::string& segment : Text::Split(path, '/')) {
    if (view) view = view->GetChild(segment);
  }
  return view;
}
