#pragma once

#include <string>

#include "online/preview/dlc_cms_previewer.h"

// Keeps a previewer and an address at hand for whoever edits the preview scene. It does nothing itself.
class DLCCMSDebugger : public Component {
 public:
  Handle<DLCCMSPreviewer> previewer;
  std::string URL;

  VELTO_REFLECT(DLCCMSDebugger, Component, previewer, URL)
};
