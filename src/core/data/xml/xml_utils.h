#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/xml/xml_element.h"

// Finds and edits the children of an element. Names are matched exactly, except along a path.
namespace VeltoEngine::XmlUtils {

using Match = std::function<bool(const XmlElement&)>;  // an empty one accepts any element
using Action = std::function<void(XmlElement&)>;
using Create = std::function<std::shared_ptr<XmlElement>()>;

std::shared_ptr<XmlElement> FindXmlChild(const XmlElement& parentElem, const Match& match = nullptr);
// Names separated by slashes of either kind, ignoring letter case.
std::shared_ptr<XmlElement> FindXmlElement(const XmlElement& parentElem, std::string_view elementPath);
// Over the children as they are now, so the action may add or remove some.
void ForEachXmlChild(const std::shared_ptr<XmlElement>& parentElem, const Action& action);

// Raises an Error when `createFunc` makes nothing.
void AddXmlChild(XmlElement& parentElem, const Create& createFunc, const Action& setAction = nullptr);
// In the parent's namespace.
void AddXmlChild(XmlElement& parentElem, std::string_view childName, const Action& setAction = nullptr);

// Calls `setAction` on the first child that matches, after adding one if need be.
void SetXmlChild(XmlElement& parentElem, const Match& findPred, const Create& createFunc,
                 const Action& setAction = nullptr);
// A child that this adds is in no namespace.
void SetXmlChild(XmlElement& parentElem, std::string_view childName, const Action& setAction = nullptr);

// The first that matches, if any.
void RemoveXmlChild(XmlElement& parentElem, const Match& findPred);
void RemoveXmlChild(XmlElement& parentElem, std::string_view childName);

}  // namespace VeltoEngine::XmlUtils
