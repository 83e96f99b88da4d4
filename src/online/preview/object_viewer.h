#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/preview/movie_texture_info.h"
#include "online/preview/preview_object.h"
#include "platform/geometry/shapes.h"
#include "platform/gui/gui_style.h"
#include "platform/scene/component.h"

// Shows what the DLCCMSPreviewer found, one thing at a time, and lets the user turn, zoom, scroll and step through it.
// It sits on a camera that hangs from the pivot, and is inactive until there is something to show.
class ObjectViewer : public Component {
 public:
  static constexpr float SPEED_MOD = 1.5f;  // degrees in each frame that a key is held
  static constexpr float BUTTON_HEIGHT_DECIMAL = 0.2f;
  static constexpr float BUTTON_WIDTH_DECIMAL = 0.2f;

  // Past either end of the list, it comes round to the other.
  int _pCurrentIndex() const { return Wrapped(currentIndex); }
  void _pCurrentIndex(int index) { currentIndex = Wrapped(index); }

  // Shows the first of the list.
  void init();
  void clear();
  // Shows the current one.
  void refreshInstance();

  Handle<SceneObject> pivot;
  Color topColour = Colors::WHITE;
  Color bottomColour = Colors::GREY;
  std::string skyboxShader = "Skybox/Six Sided";

  std::vector<PreviewObject> objectArray;

  // What is on show.
  Handle<SceneObject> currentObjectInstance;
  std::shared_ptr<Texture> currentTextureInstance;
  std::shared_ptr<AudioClip> currentAudioInstance;  // kept, but not played
  std::shared_ptr<MovieTextureInfo> currentMovieInfo;
  std::string downloadedText;
  std::string errorMessage;
  std::string objectName;

 protected:
  // Not on the first frame: the previewer has it show something, and so move, before that.
  void OnCreated() override { initialLocalPos = Owner().LocalPosition(); }
  void OnFirstFrame() override;
  void Tick() override;
  void OnGUI() override;

 private:
  int Wrapped(int index) const;
  void StepBy(int step);
  bool Show(const PreviewObject& entry);
  void SetUpObject();
  void SetUpText();
  void MakeSkybox() const;

  // These are in object_viewer_controls.cpp.
  void TiltWithKeys();
  void TurnAndZoomObject();
  void DrawPicture() const;
  void DrawMovie() const;
  void DrawText();
  void DrawStepButton(float x, std::string_view arrow, int step);

  int currentIndex = 0;
  bool hasInited = false;
  bool hasActiveInstance = false;
  bool wasMouseDown = false;
  Vector2 previousMousePos;
  Bounds currentBounds;
  Vector3 lastForward{0, 0, -1};
  Vector3 initialLocalPos;
  float imageScale = 1;

  std::shared_ptr<GuiSkin> viewerSkin;
  Vector2 scrollPosition;

  VELTO_REFLECT(ObjectViewer, Component, pivot, topColour, bottomColour, skyboxShader)
};
