/*
 * Chooses before each frame whether the renderer draws it, and afterwards saves the picture that
 * was due and gathers the figures. BeforeFrame sets what is due and whether to draw, and
 * AfterFrame relies on both, so the two must be called in turn around each frame. A name goes into
 * the set of kept ones as its picture is saved, which stops it from falling due again. Room and
 * front sights are also read back from the screen and measured by BareShare, which works on a
 * scaled copy and needs no Photographer.
 */
#include "photographer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/render/camera_transition.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/text/format.h"
#include "player.h"
#include "scene_fields.h"
#include "story/camera/camera_manager.h"

namespace {

using Channels = std::array<float, 3>;

// For each of `to` pixels along a side, the `from` pixels that it covers and the share of it that each one makes.
std::vector<std::vector<std::pair<int, float>>> Footprints(int from, int to) {
  // From 5 pixels to 2 the step is 2.5: the first covers pixels 0 and 1 with a share of 0.4 each
  // and pixel 2 with 0.2, and the second takes the other half of pixel 2. The shares of a pixel
  // add up to 1, so Scaled only sums and never divides.
  const double step = static_cast<double>(from) / to;
  std::vector<std::vector<std::pair<int, float>>> footprints(static_cast<size_t>(to));
  for (int pixel = 0; pixel < to; ++pixel) {
    const double start = pixel * step, end = (pixel + 1) * step;
    for (int source = static_cast<int>(start); source < from && source < end; ++source) {
      const double overlap = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
      if (overlap > 0) footprints[static_cast<size_t>(pixel)].emplace_back(source, static_cast<float>(overlap / step));
    }
  }
  return footprints;
}

Channels operator*(Channels channels, float weight) {
  return {channels[0] * weight, channels[1] * weight, channels[2] * weight};
}
Channels& operator+=(Channels& sum, Channels channels) {
  for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += channels[channel];
  return sum;
}

// Each pixel the average of what it covers, as a picture is shrunk; row after row from the top.
std::vector<Channels> Scaled(const Texture& picture, int width, int height) {
  const std::vector<Pixel> rows = picture.RowsFromTop();
  const auto across = Footprints(picture.Width(), width), down = Footprints(picture.Height(), height);
  // The share of a source pixel in a rectangle is the product of its shares along the two sides,
  // so shrinking across and then down gives the full average with far fewer sums. This halfway
  // picture has the new width and the old height, and starts out as zeros.
  std::vector<Channels> narrowed(static_cast<size_t>(width) * static_cast<size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      Channels& sum = narrowed[static_cast<size_t>(y * width + x)];
      for (const auto& [source, weight] : across[static_cast<size_t>(x)]) {
        const Pixel& pixel = rows[static_cast<size_t>(y * picture.Width() + source)];
        sum += Channels{pixel.r * 1.0f, pixel.g * 1.0f, pixel.b * 1.0f} * weight;
      }
    }
  }
  std::vector<Channels> scaled(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Channels& sum = scaled[static_cast<size_t>(y * width + x)];
      for (const auto& [source, weight] : down[static_cast<size_t>(y)]) {
        sum += narrowed[static_cast<size_t>(source * width + x)] * weight;
      }
      for (float& channel : sum) channel = std::round(channel);  // as a picture of bytes would hold it
    }
  }
  return scaled;
}

}  // namespace

Photographer::Photographer(std::string folder, int framesPerSecond)
    : _folder(std::move(folder)), _framesPerSecond(framesPerSecond) {
  // Makes missing parent folders too and accepts a folder that exists; a failure throws out of the
  // constructor. It has to use the member, as the parameter has been moved from.
  std::filesystem::create_directories(_folder);
}

float Photographer::BareShare(const Texture& picture) {
  // A side of zero would make the scale below a division by zero.
  if (picture.Width() <= 0 || picture.Height() <= 0) return 0;
  // A picture of 1920 by 1080 becomes 640 by 360, which holds 53 by 30 blocks; the last 4 columns
  // fill no block and are left out. A picture whose shorter side is below MEASURED_SIDE is
  // enlarged.
  const double scale = static_cast<double>(MEASURED_SIDE) / std::min(picture.Width(), picture.Height());
  const int width = std::max(1, static_cast<int>(std::lround(picture.Width() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.Height() * scale)));
  const std::vector<Channels> scaled = Scaled(picture, width, height);

  int blocks = 0, bare = 0;
  for (int top = 0; top + BLOCK_SIDE <= height; top += BLOCK_SIDE) {
    for (int left = 0; left + BLOCK_SIDE <= width; left += BLOCK_SIDE) {
      // The limits start the wrong way round, so that the first pixel of the block replaces both.
      Channels least{255, 255, 255}, most{0, 0, 0};
      for (int y = top; y < top + BLOCK_SIDE; ++y) {
        for (int x = left; x < left + BLOCK_SIDE; ++x) {
          const Channels& pixel = scaled[static_cast<size_t>(y * width + x)];
          for (size_t channel = 0; channel < pixel.size(); ++channel) {
            least[channel] = std::min(least[channel], pixel[channel]);
            most[channel] = std::max(most[channel], pixel[channel]);
          }
        }
      }
      ++blocks;
      // Scaled has rounded the channels to whole numbers, so a range of 7 still counts as bare and
      // one of 8 does not. One channel that varies enough is sufficient to make the block count as
      // drawn.
      bare += most[0] - least[0] < BARE_RANGE && most[1] - least[1] < BARE_RANGE && most[2] - least[2] < BARE_RANGE;
    }
  }
  return blocks > 0 ? static_cast<float>(bare) / static_cast<float>(blocks) : 0;
}

bool Photographer::IsRoomSight(const std::string& sight) {
  return sight.starts_with("Game-") && !sight.ends_with("-Front");
}

bool Photographer::IsFrontSight(const std::string& sight) {
  return sight.starts_with("Game-") && sight.ends_with("-Front");
}

// Turns a transition into the empty sight, which BeforeFrame never keeps. It also interrupts the
// count of frames, so a sight has to settle anew after it.
std::string Photographer::SightNow(const Player& player) const {
  std::string sight = player.Whereabouts();
  return sight == "Transition" ? "" : sight;
}

// The effect that plays, if either does: "PageCurl" or "Dream", and its length.
std::pair<std::string, float> Photographer::TransitionNow() const {
  if (!CameraManager::_pExists()) return {};
  const CameraManager& camera = *CameraManager::_pInstance();
  // The page curl is asked first and wins if both should play. The names become part of the
  // picture's name.
  for (const auto& [field, name] :
       {std::pair{"_camTransition", "PageCurl"}, std::pair{"_camTransitionDream", "Dream"}}) {
    const auto effect = SceneField<Handle<CameraTransition>>(camera, field);
    if (effect && effect->IsPlaying()) return {name, effect->duration};
  }
  return {};
}

void Photographer::BeforeFrame(const Player& player) {
  ++_frame;
  // Without this, AfterFrame would save the picture of an earlier frame again.
  _due.clear();

  const std::string sight = SightNow(player);
  // The count is 0 in the first frame of a sight. At 30 frames a second a sight is thus due at
  // count 36, its 37th frame in a row, while the loading screen, with a threshold of 0, is due at
  // once.
  _sightFrames = sight == _sight ? _sightFrames + 1 : 0;
  _sight = sight;
  const auto [transition, duration] = TransitionNow();
  _transitionFrames = transition == _transition ? _transitionFrames + 1 : 0;
  _transition = transition;

  const auto framesFor = [this](float seconds) {
    return static_cast<int>(seconds * static_cast<float>(_framesPerSecond));
  };
  // A transition has to be caught at one exact frame, count 13 for an effect of one second at 30
  // frames a second. A sight only needs to have lasted long enough, so one that gives way to a
  // transition's picture can still be taken in a later frame.
  if (!_transition.empty() && _transitionFrames == framesFor(duration * TRANSITION_SHARE) &&
      !_kept.contains("Transition-" + _transition)) {
    _due = "Transition-" + _transition;
  } else if (!_sight.empty() && _sightFrames >= framesFor(_sight == "Loading" ? LOADING_SECONDS : SETTLING_SECONDS) &&
             !_kept.contains(_sight)) {
    _due = _sight;
  }
  _isDrawing = !_due.empty() || _frame % SAMPLE_EVERY == 0;
  Graphics::SetSkipsDrawing(!_isDrawing);
}

void Photographer::AfterFrame(double milliseconds) {
  if (!_isDrawing) return;
  _renderTimes.push_back(milliseconds);
  // Only a greater number replaces the record, so of equal frames the earliest names the busiest
  // sight.
  if (Graphics::LastFrame().triangles > _mostTriangles) {
    _mostTriangles = Graphics::LastFrame().triangles;
    _busiestSight = _sight;
  }
  _mostDrawCalls = std::max(_mostDrawCalls, Graphics::LastFrame().drawCalls);
  if (_due.empty()) return;
  // Inserted before the name is made, so that the size counts this picture too and the numbers
  // start at 001.
  _kept.insert(_due);
  Graphics::SaveScreen(Format("{}/{:03}-{}.png", _folder, _kept.size(), _due));
  std::string bareness;
  // Stays null for screens and transitions, which spares them the reading back of the screen. If
  // the screen can't be read, no entry is added either.
  std::vector<Bareness>* measured = IsRoomSight(_due) ? &_barenesses : IsFrontSight(_due) ? &_frontBarenesses : nullptr;
  if (const std::shared_ptr<Texture> screen = measured ? Graphics::ReadScreen() : nullptr) {
    measured->push_back({_due, BareShare(*screen)});
    bareness = fmt::format(", {:.1f}% bare", measured->back().share * 100);
  }
  if (_isTracing) {
    fmt::print(stderr, "{}: {} triangles, {} draw calls, {:.1f} ms{}\n", _due, Graphics::LastFrame().triangles,
               Graphics::LastFrame().drawCalls, milliseconds, bareness);
  }
}
