/*
 * Draws the movie's buttons as triangles and turns presses and keys into calls on the playback.
 * Drawing and hit testing take their rectangles from the same functions, worked out anew from the
 * display's size, so the two agree after a resize. Update counts the time since the last press,
 * which decides whether the strip shows and so whether a press can reach a button. Pause and
 * progress are not kept here but asked of the movie.
 */
#include "platform/video/movie_controls.h"

#include "platform/engine/application.h"
#include "platform/input/input.h"

namespace {

constexpr double SECONDS_SHOWN = 3;
constexpr float STRIP_SHARE = 0.12f;  // of the screen's shorter side
constexpr Color STRIP_COLOR{0, 0, 0, 0.5f};
constexpr Color BAR_COLOR{1, 1, 1, 0.35f};

// On a screen of 1920x1080 this is 129.6 pixels, and the seek bar reaches from 129.6 to 1790.4.
float StripHeight() { return std::min(Display::Width(), Display::Height()) * STRIP_SHARE; }
Rect PauseButton() { return {0, 0, StripHeight(), StripHeight()}; }
Rect CloseButton() { return {Display::Width() - StripHeight(), 0, StripHeight(), StripHeight()}; }
Rect SeekBar() { return Rect::FromCorners({PauseButton().XMax(), 0}, {CloseButton().x, StripHeight()}); }

// A point of an icon, which reaches from -1 to 1.
BatchVertex InIcon(const Rect& button, Vector2 point) {
  // A quarter of the height to each unit, so an icon fills at most the middle half of its button.
  return {Vector3(button.Center() + point * button.height / 4.0f, 0), {}, Pixel::From(Colors::WHITE)};
}

void AddStroke(TriangleBatch& batch, const Rect& button, Vector2 from, Vector2 to, float width) {
  // Half the width, at right angles to the stroke. An upright stroke of width 0.55 reaches 0.275
  // to either side.
  const Vector2 side = Math::Normalized(Vector2(from.y - to.y, to.x - from.x)) * width / 2.0f;
  batch.AddQuad(InIcon(button, from - side), InIcon(button, from + side), InIcon(button, to + side),
                InIcon(button, to - side));
}

void AddPauseIcon(TriangleBatch& batch, bool isPaused) {
  const Rect button = PauseButton();
  // While paused, the button shows the triangle that stands for playing on.
  if (isPaused)
    return batch.AddTriangle(InIcon(button, {-0.7f, -1}), InIcon(button, {-0.7f, 1}), InIcon(button, {1, 0}));
  for (const float x : {-0.5f, 0.5f}) AddStroke(batch, button, {x, -1}, {x, 1}, 0.55f);
}

void AddCloseIcon(TriangleBatch& batch) {
  for (const float y : {-0.8f, 0.8f}) AddStroke(batch, CloseButton(), {-0.8f, y}, {0.8f, -y}, 0.4f);
}

void AddSeekBar(TriangleBatch& batch, float progress) {
  const Rect area = SeekBar();
  // The line is only the middle tenth of the strip's height, but Press accepts the full height,
  // which is easier to hit.
  Rect line{area.x, area.height * 0.45f, area.width, area.height * 0.1f};
  batch.AddRect(line, BAR_COLOR);
  line.width *= progress;
  batch.AddRect(line);
}

bool WasAnythingPressed() {
  for (int button = 0; button < Input::MOUSE_BUTTON_COUNT; ++button) {
    if (Input::WasMousePressed(button)) return true;
  }
  return std::ranges::any_of(Enums::Members<Key>(),
                             [](Enumerator key) { return Input::WasKeyPressed(Key(key.value)); });
}

}  // namespace

void MovieControls::Update(double realSeconds) {
  if (_mode == MovieControlMode::CANCEL_ON_INPUT && WasAnythingPressed()) _movie.Close();
  // From here on only the modes with buttons count; HIDDEN leaves the player no way to end the
  // movie from here.
  if (!HasButtons()) return;
  _idleTime += realSeconds;
  if (Input::WasKeyPressed(Key::ESCAPE)) _movie.Close();
  if (Input::WasMousePressed()) {
    // Asked before the idle time is reset, so that a tap on a hidden strip only brings it back and
    // cannot press a button that was not visible.
    if (IsShowing()) Press(Input::MousePosition());
    _idleTime = 0;
  }
}

void MovieControls::Draw(TriangleBatch& batch) const {
  if (!IsShowing()) return;
  batch.AddRect(Rect::FromCorners({}, CloseButton().Max()), STRIP_COLOR);
  AddPauseIcon(batch, _movie.IsPaused());
  AddCloseIcon(batch);
  if (_mode == MovieControlMode::FULL) AddSeekBar(batch, _movie.Progress());
}

bool MovieControls::IsShowing() const { return HasButtons() && (_movie.IsPaused() || _idleTime < SECONDS_SHOWN); }

void MovieControls::Press(Vector2 point) {
  if (PauseButton().Contains(point)) _movie.SetPaused(!_movie.IsPaused());
  if (CloseButton().Contains(point)) _movie.Close();
  if (_mode == MovieControlMode::FULL && SeekBar().Contains(point)) {
    // Turns the place into a share of the bar: 960 between 129.6 and 1790.4 gives 0.5.
    _movie.SetProgress(Math::InverseLerp(SeekBar().x, SeekBar().XMax(), point.x));
  }
}
