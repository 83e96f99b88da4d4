/*
 * Puts one entry of objectArray on show at a time and takes the last one away first. init, StepBy
 * and the previewer all come through refreshInstance, which clears the old entry, picks the next
 * and has Show fill the one member that fits its type. The drawing code then goes by which of
 * those members is set. init needs both the list and the pivot to be there.
 */
#include "online/preview/object_viewer.h"

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "core/util/scene_utils.h"
#include "online/preview/preview_gui.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/content/text_resource.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"

namespace {

constexpr int SKY_ROWS = 512;
constexpr float LEAST_BOUNDS_SIZE = 0.01f;

}  // namespace

// If init has already shown something by now, it is not run again, as that would put the list back
// to its first entry.
void ObjectViewer::OnFirstFrame() {
  viewerSkin = PreviewGui::NewSkin();
  MakeSkybox();
  if (!hasInited) init();
}

void ObjectViewer::MakeSkybox() const {
  const Shader* shader = Shader::Find(skyboxShader);
  if (!shader) return Log::Error("There is no shader named " + skyboxShader, this);

  const auto sides = std::make_shared<Texture>(1, SKY_ROWS);
  // The sides run from bottomColour at row 0 towards topColour, and the last row gets 511/512 of
  // the way. The cast keeps the division from being done in whole numbers, which would give 0 for
  // every row.
  for (int row = 0; row < SKY_ROWS; ++row) {
    sides->SetPixel(0, row, Math::Lerp(bottomColour, topColour, static_cast<float>(row) / SKY_ROWS));
  }
  const auto sky = std::make_shared<Material>(*shader);
  sky->SetName("CustomSkybox");
  sky->SetTexture("_UpTex", std::make_shared<Texture>(1, 1, topColour));
  sky->SetTexture("_DownTex", std::make_shared<Texture>(1, 1, bottomColour));
  for (const char* side : {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex"}) sky->SetTexture(side, sides);
  Environment::Current().skybox = sky;
}

// With 3 entries, 3 becomes 0 and -1 becomes 2. This is no modulo: 5 also becomes 0. An empty list
// gives 0, so callers must check for that before they index.
int ObjectViewer::Wrapped(int index) const {
  const int count = static_cast<int>(objectArray.size());
  if (count == 0 || index >= count) return 0;
  return index < 0 ? count - 1 : index;
}

// Without a list or a pivot it leaves hasInited unset, so that a later call can still do the work.
void ObjectViewer::init() {
  if (objectArray.empty() || !pivot) return;
  hasInited = true;
  currentIndex = 0;
  refreshInstance();
}

// Leaves objectArray and currentIndex alone, so refreshInstance can call it between two entries.
void ObjectViewer::clear() {
  imageScale = 1;
  if (const auto movie = std::exchange(currentMovieInfo, nullptr)) movie->stopMovie();
  errorMessage = objectName = downloadedText = "";
  Utils::DestroySceneObject(std::exchange(currentObjectInstance, nullptr));
  currentTextureInstance = nullptr;
  currentAudioInstance = nullptr;
  hasActiveInstance = false;
}

void ObjectViewer::StepBy(int step) {
  _pCurrentIndex(_pCurrentIndex() + step);
  refreshInstance();
}

// The direction must be read before clear, which destroys the object. It lets the next object face
// the way the user had turned this one; after an entry that was no object, it goes back to the
// default.
void ObjectViewer::refreshInstance() {
  lastForward = currentObjectInstance ? currentObjectInstance->Forward() : -Math::FORWARD;
  if (hasActiveInstance) clear();
  if (objectArray.empty()) return;

  // One empty entry is skipped, and the setter wraps, so an empty last entry leads to the first.
  // After two in a row nothing is shown and hasActiveInstance stays false.
  if (!objectArray[_pCurrentIndex()].isPopulated()) _pCurrentIndex(_pCurrentIndex() + 1);
  const PreviewObject& entry = objectArray[_pCurrentIndex()];
  if (!entry.isPopulated()) return Log::Message("objectArray has two consecutive null entries", this);

  // Set before Show, so that a failed entry counts as active too: the step keys go on working, and
  // the next refresh clears its error message.
  hasActiveInstance = true;
  if (Show(entry)) {
    objectName = entry.name;
  } else {
    errorMessage = Format("Failed to preview object [{}]", entry.name);
  }
}

// False when the entry is not of the kind that its type says, or of one that cannot be shown.
bool ObjectViewer::Show(const PreviewObject& entry) {
  const auto& [asset, objectTemplate] = entry.previewObject;
  switch (entry.type) {
    case PreviewType::TEXTURE:
      currentTextureInstance = std::dynamic_pointer_cast<Texture>(asset);
      return currentTextureInstance != nullptr;
    case PreviewType::AUDIO:
      currentAudioInstance = std::dynamic_pointer_cast<AudioClip>(asset);
      return currentAudioInstance != nullptr;
    case PreviewType::GAME_OBJECT:
      if (!objectTemplate) return false;
      currentObjectInstance = Instantiate(*objectTemplate, Math::ZERO, Quaternion());
      SetUpObject();
      return true;
    case PreviewType::TEXT: {
      // An entry made from an asset takes its text from there; one without falls back on the text
      // it carries itself.
      const auto resource = std::dynamic_pointer_cast<TextResource>(asset);
      downloadedText = resource ? resource->Contents() : entry.downloadedText;
      SetUpText();
      return !downloadedText.empty();
    }
    // VIDEO and ASSET_BUNDLE end up here and are reported as failed.
    default: return false;
  }
}

void ObjectViewer::SetUpObject() {
  currentBounds = {Math::ZERO, Vector3(LEAST_BOUNDS_SIZE / 2)};
  for (const Handle<Component>& component : currentObjectInstance->GetComponentsInChildren<Component>()) {
    if (const Handle<Renderer> renderer = component.As<Renderer>()) {
      // Takes in the centre of each renderer, not its full extent, and the box starts at the
      // origin: one renderer centred at height 2 puts the pivot at about 1.
      currentBounds.Include(renderer->WorldBounds().center);
    } else if (component) {
      // Everything that does not draw is switched off, so that the object's own scripts do not run
      // in the preview.
      component->SetEnabled(false);
    }
  }
  if (pivot) pivot->SetPosition(currentBounds.center);
  currentObjectInstance->SetRotation(Math::LookRotation(lastForward));
  // Scrolling moves the camera itself, so each new object starts again from the first distance.
  Owner().SetLocalPosition(initialLocalPos);
}

// Text that only looks like JSON stays as it was, since downloadedText is assigned after both
// parsing and printing have succeeded. A space before the first bracket is enough for it to be
// shown unformatted.
void ObjectViewer::SetUpText() try {
  if (!downloadedText.starts_with('{') && !downloadedText.starts_with('[')) return;
  if (const JsonNode json = Extensions::LoadJson(downloadedText)) downloadedText = Extensions::PrettyPrint(json);
} catch (const Error& error) {
  Log::Message(Format("Failed to parse suspected JSON file. Error [{}]", error.what()), this);
}
