// The half of ObjectViewer that reads the user's input and draws over the scene.

#include <algorithm>

#include "core/util/number_utils.h"
#include "online/preview/object_viewer.h"
#include "online/preview/preview_gui.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/time/time.h"

namespace {

constexpr float AXIS_THRESHOLD = 0.1f;
constexpr float HIGHEST_PITCH = 90;
constexpr float LOWEST_PITCH = -60;
constexpr float PICTURE_ZOOM_SPEED = 25;
constexpr float FONT_SIZE_PER_WIDTH = 18.0f / 1024;

// The new turn is multiplied on the left, which makes the axis the world's. The other way round,
// it would be the object's own axis, and the keys would seem to change direction as the object
// turns.
void TurnAboutWorldAxis(SceneObject& object, Vector3 axis, float degrees) {
  object.SetRotation(Math::AngleAxis(degrees, axis) * object.Rotation());
}

}  // namespace

void ObjectViewer::Tick() {
  if (currentMovieInfo) currentMovieInfo->update();
  if (!hasActiveInstance || !pivot) return;

  // Stepping may destroy the object on show and put something else in its place, so
  // currentObjectInstance is tested after the step keys.
  if (Input::WasKeyReleased(Key::PERIOD)) StepBy(1);
  if (Input::WasKeyReleased(Key::COMMA)) StepBy(-1);
  TiltWithKeys();
  imageScale = std::max(0.0f, imageScale + Input::Axis("Mouse ScrollWheel") * Time::Delta() * PICTURE_ZOOM_SPEED);
  if (currentObjectInstance) TurnAndZoomObject();
}

// Wrapping turns a pitch of 350 into -10, which can be compared with the limits. The limit is
// tested before the step, so a key can pass it by less than one step: from -59.5 to -61, and then
// no further.
void ObjectViewer::TiltWithKeys() {
  const float pitch = Utils::Wrap(pivot->EulerAngles().x, -180.0f, 180.0f);
  const float vertical = Input::Axis("Vertical");
  if (pitch < HIGHEST_PITCH && vertical < -AXIS_THRESHOLD) TurnAboutWorldAxis(*pivot, Math::RIGHT, SPEED_MOD);
  if (pitch > LOWEST_PITCH && vertical > AXIS_THRESHOLD) TurnAboutWorldAxis(*pivot, Math::RIGHT, -SPEED_MOD);
}

void ObjectViewer::TurnAndZoomObject() {
  const float horizontal = Input::Axis("Horizontal");
  if (horizontal < -AXIS_THRESHOLD) TurnAboutWorldAxis(*currentObjectInstance, Math::UP, SPEED_MOD);
  if (horizontal > AXIS_THRESHOLD) TurnAboutWorldAxis(*currentObjectInstance, Math::UP, -SPEED_MOD);
  // Moves the camera along its own line of sight; SetUpObject undoes this for the next object.
  Owner().SetPosition(Owner().Position() + Owner().Forward() * Input::Axis("Mouse ScrollWheel"));

  // A drag counts from the second frame that the button is held. The first one only stores the
  // position, or the view would jump by the distance from wherever the mouse was before. A
  // movement of (10, 5) tilts the pivot by 5 degrees and turns the object by -10.
  if (wasMouseDown) {
    const Vector2 movement = Input::MousePosition() - previousMousePos;
    TurnAboutWorldAxis(*pivot, Math::RIGHT, movement.y);
    TurnAboutWorldAxis(*currentObjectInstance, Math::UP, -movement.x);
  }
  wasMouseDown = Input::IsMouseHeld();
  previousMousePos = Input::MousePosition();
}

// The picture is drawn before the tint goes yellow, to keep its own colours. Tint and skin belong
// to the whole Gui, so both are put back at the end.
void ObjectViewer::OnGUI() {
  Gui::SetSkin(viewerSkin);
  if (currentTextureInstance) DrawPicture();

  Gui::SetTint(Colors::YELLOW);
  if (hasActiveInstance) Gui::Label({0, 10, Display::Size().x, 30}, objectName);
  PreviewGui::ShowError(errorMessage);
  if (currentMovieInfo) DrawMovie();
  if (!downloadedText.empty()) DrawText();
  if (objectArray.size() > 1) {
    DrawStepButton(0, "<", -1);
    DrawStepButton(1 - BUTTON_WIDTH_DECIMAL, ">", 1);
  }
  Gui::SetTint(Colors::WHITE);
  Gui::SetSkin(nullptr);
}

// On a 1000 by 500 screen at scale 1, a 200 by 100 picture is drawn 600 by 300, at x 200 and y 50.
// The top edge stays put while zooming. The least height of 1 avoids a division by zero.
void ObjectViewer::DrawPicture() const {
  const Vector2 screen = Display::Size();
  const Vector2 pictureSize = currentTextureInstance->Size();
  const float height = imageScale * 0.6f * screen.y;
  const float width = height * pictureSize.x / std::max(pictureSize.y, 1.0f);
  Gui::Picture({(screen.x - width) / 2, 0.1f * screen.y, width, height}, currentTextureInstance);
}

void ObjectViewer::DrawMovie() const {
  if (currentMovieInfo->isPlaying) {
    currentMovieInfo->OnGUI();
  } else if (Gui::Button(PreviewGui::Area(0.4f, 0.4f, BUTTON_WIDTH_DECIMAL, BUTTON_HEIGHT_DECIMAL), "|>")) {
    currentMovieInfo->playMovie();
  }
}

void ObjectViewer::DrawText() {
  const float screenWidth = Display::Size().x;
  const Rect scrollAreaRect = PreviewGui::Area(0.1f, 0.1f, 0.8f, 0.8f);
  const GuiStyle displayStyle{.fontSize = Math::RoundToInt(screenWidth * FONT_SIZE_PER_WIDTH), .wordWrap = true};
  // Changes the skin in use, so OnGUI must have set viewerSkin by now.
  Gui::Skin().scrollBarWidth = 0.05f * screenWidth;
  Gui::Box(scrollAreaRect);
  Gui::ScrollingText(scrollAreaRect, scrollPosition, downloadedText, displayStyle);
}

void ObjectViewer::DrawStepButton(float x, std::string_view arrow, int step) {
  const Rect area = PreviewGui::Area(x, 1 - BUTTON_HEIGHT_DECIMAL, BUTTON_WIDTH_DECIMAL, BUTTON_HEIGHT_DECIMAL);
  Gui::Box(area);
  // The label style leaves the box above as the button's background.
  if (Gui::Button(area, arrow, Gui::Skin().label)) StepBy(step);
}
