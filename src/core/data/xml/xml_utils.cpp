#include "core/data/xml/xml_utils.h"

#include "platform/base/error.h"
#include "platform/text/text.h"

namespace VeltoEngine::XmlUtils {
namespace {

Match IsNamed(std::string_view name) {
  return [=](const XmlElement& element) { return element.name == name; };
}

Create NewElement(std::string_view name, std::string_view namespaceUri) {
  return [=] {
    const auto element = std::make_shared<XmlElement>();
    element->name = name;
    element->namespaceUri = namespaceUri;
    return element;
  };
}

}  // namespace

std::shared_ptr<XmlElement> FindXmlChild(const XmlElement& parentElem, const Match& match) {
  for (const std::shared_ptr<XmlElement>& child : parentElem.children) {
    if (!match || match(*child)) return child;
  }
  return nullptr;
}

std::shared_ptr<XmlElement> FindXmlElement(const XmlElement& parentElem, std::string_view elementPath) {
  if (elementPath.empty()) return nullptr;
  std::shared_ptr<XmlElement> found;
  for (const std::string& segment : Text::SplitAtAny(elementPath, "/\\")) {
    found = FindXmlChild(found ? *found : parentElem,
                         [&](const XmlElement& child) { return Text::EqualsIgnoringCase(child.name, segment); });
    if (!found) break;
  }
  return found;
}

void ForEachXmlChild(const std::shared_ptr<XmlElement>& parentElem, const Action& action) {
  if (!parentElem || !action) return;
  for (const std::shared_ptr<XmlElement>& child : std::vector(parentElem->children)) action(*child);
}

void AddXmlChild(XmlElement& parentElem, const Create& createFunc, const Action& setAction) {
  const std::shared_ptr<XmlElement> child = createFunc();
  if (!child) throw Error("Failed to create child element");
  parentElem.children.push_back(child);
  if (setAction) setAction(*child);
}

void AddXmlChild(XmlElement& parentElem, std::string_view childName, const Action& setAction) {
  AddXmlChild(parentElem, NewElement(childName, parentElem.namespaceUri), setAction);
}

void SetXmlChild(XmlElement& parentElem, const Match& findPred, const Create& createFunc, const Action& setAction) {
  const std::shared_ptr<XmlElement> child = FindXmlChild(parentElem, findPred);
  if (!child) return AddXmlChild(parentElem, createFunc, setAction);
  if (setAction) setAction(*child);
}

void SetXmlChild(XmlElement& parentElem, std::string_view childName, const Action& setAction) {
  SetXmlChild(parentElem, IsNamed(childName), NewElement(childName, ""), setAction);
}

void RemoveXmlChild(XmlElement& parentElem, const Match& findPred) {
  std::erase(parentElem.children, FindXmlChild(parentElem, findPred));
}

void RemoveXmlChild(XmlElement& parentElem, std::string_view childName) {
  RemoveXmlChild(parentElem, IsNamed(childName));
}

}  // namespace VeltoEngine::XmlUtils
