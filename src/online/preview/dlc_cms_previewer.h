#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/preview/object_viewer.h"

class ContentBundle;
class Transfer;

// Lets those who manage downloadable content see a file as the game would load it. The hosting web page sends it an
// address; it downloads the file, works out what is in it, and hands that to the ObjectViewer. It sits on the camera
// that shows the progress, in the scene "content_preview".
class DLCCMSPreviewer : public Component {
 public:
  // From the last "." up to any "?".
  static std::string getExtension(std::string_view text);

  // The page calls these two by name.
  void downloadAndDisplay(const std::string& url);
  void reset();

  bool isDownloading() const { return download != nullptr; }

  Handle<SceneObject> objectViewer;
  Handle<ObjectViewer> objectViewerScript;
  std::string errorMessage;
  std::vector<PreviewObject> newObjects;

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnGUI() override;

 private:
  // Each adds what it recognises to newObjects, and says whether it did.
  bool checkAgainstExtensionList(const Transfer& transfer);
  bool hardCheckDownload(const Transfer& transfer);
  bool parseAssetBundle(const std::shared_ptr<const ContentBundle>& bundle);
  bool checkObjectAgainstExtensionList(const PreviewObject::Content& object);
  bool parseObject(const PreviewObject::Content& object);
  bool parseText(std::string text);
  bool AddIfPopulated(PreviewObject entry);

  void NameObjects(const std::string& fileName);
  void SetViewerShown(bool isShown);

  std::shared_ptr<Transfer> download;
  std::shared_ptr<GuiSkin> viewerSkin;
  std::shared_ptr<const ContentBundle> _lastBundle;

  VELTO_REFLECT(DLCCMSPreviewer, Component, objectViewer, objectViewerScript, downloadAndDisplay, reset)
};
