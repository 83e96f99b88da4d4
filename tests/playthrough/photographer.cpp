#include "photographer.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/render/camera_transition.h"
#include "platform/render/graphics.h"
#include "platform/text/format.h"
#include "player.h"
#include "scene_fields.h"
#include "story/camera/camera_manager.h"

Photographer::Photographer(std::string folder, int framesPerSecond)
    : _folder(std::move(folder)), _framesPerSecond(framesPerSecond) {
  std::filesystem::create_directories(_folder);
}

std::string Photographer::SightNow(const Player& player) const {
  std::string sight = player.Whereabouts();
  return sight == "Transition" ? "" : sight;
}

// The effect that plays, if either does: "PageCurl" or "Dream", and its length.
std::pair<std::string, float> Photographer::TransitionNow() const {
  if (!CameraManager::_pExists()) return {};
  const CameraManager& camera = *CameraManager::_pInstance();
  for (const auto& [field, name] :
       {std::pair{"_camTransition", "PageCurl"}, std::pair{"_camTransitionDream", "Dream"}}) {
    const auto effect = SceneField<Handle<CameraTransition>>(camera, field);
    if (effect && effect->IsPlaying()) return {name, effect->duration};
  }
  return {};
}

void Photographer::BeforeFrame(const Player& player) {
  ++_frame;
  _due.clear();

  const std::string sight = SightNow(player);
  _sightFrames = sight == _sight ? _sightFrames + 1 : 0;
  _sight = sight;
  const auto [transition, duration] = TransitionNow();
  _transitionFrames = transition == _transition ? _transitionFrames + 1 : 0;
  _transition = transition;

  const auto framesFor = [this](float seconds) {
    return static_cast<int>(seconds * static_cast<float>(_framesPerSecond));
  };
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
  if (Graphics::LastFrame().triangles > _mostTriangles) {
    _mostTriangles = Graphics::LastFrame().triangles;
    _busiestSight = _sight;
  }
  _mostDrawCalls = std::max(_mostDrawCalls, Graphics::LastFrame().drawCalls);
  if (_due.empty()) return;
  _kept.insert(_due);
  Graphics::SaveScreen(Format("{}/{:03}-{}.png", _folder, _kept.size(), _due));
  if (_isTracing) {
    fmt::print(stderr, "{}: {} triangles, {} draw calls, {:.1f} ms\n", _due, Graphics::LastFrame().triangles,
               Graphics::LastFrame().drawCalls, milliseconds);
  }
}
