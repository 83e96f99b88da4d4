#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// Keeps short debug texts by number until their time runs out. Showing them is left to whoever wants to.
class GUIDebugManager : public Component {
 public:
  struct GUIDebugElement {
    int m_iID = -1;
    std::string m_sContent;
    float m_fTime = 1;  // seconds of game time left
  };

  // The one that had its first frame last.
  static Handle<GUIDebugManager> Instance() { return *m_Instance; }

  // An element that has the id already gets the new content and time, and keeps its place.
  void AddElement(int id, std::string content, float time = 1);
  void RemoveElement(int id);
  std::span<const GUIDebugElement> Elements() const { return m_ContentList; }

 protected:
  void OnFirstFrame() override { *m_Instance = this; }
  void Tick() override;

 private:
  static inline RunLocal<Handle<GUIDebugManager>> m_Instance;

  std::vector<GUIDebugElement> m_ContentList;

  VELTO_REFLECT(GUIDebugManager, Component)
};
