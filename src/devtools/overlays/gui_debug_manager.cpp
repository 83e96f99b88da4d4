/*
 * Keeps a flat list of texts with time left: adding replaces or appends, and the tick ages them
 * all before it drops the spent ones.
 */
#include "devtools/overlays/gui_debug_manager.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/time/time.h"

void GUIDebugManager::AddElement(int id, std::string content, float time) {
  const auto found = std::ranges::find(m_ContentList, id, &GUIDebugElement::m_iID);
  GUIDebugElement& element = found != m_ContentList.end() ? *found : m_ContentList.emplace_back();
  element = {id, std::move(content), time};
}

void GUIDebugManager::RemoveElement(int id) {
  if (std::erase_if(m_ContentList, [&](const GUIDebugElement& element) { return element.m_iID == id; }) == 0) {
    Log::Message("Trying to remove a debug element that doesn't exist");
  }
}

void GUIDebugManager::Tick() {
  // A text given 1 second with frames of 0.4 is left with 0.6, then 0.2, and goes in the third
  // tick.
  for (GUIDebugElement& element : m_ContentList) element.m_fTime -= Time::Delta();
  std::erase_if(m_ContentList, [](const GUIDebugElement& element) { return element.m_fTime <= 0; });
}
