#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

class Player;
class Texture;

// Keeps pictures of a run with a renderer: the first sight of every screen, of every view of each phase with each wish
// and from the front of the castle, and the middle of each of the two transitions. A software renderer pays dearly for
// every frame, so only those that it keeps are drawn, and one in SAMPLE_EVERY of the others for the figures. Of each
// sight of a room and of the front it also tells how much of the picture is bare, as a page of a picture book should
// not be.
class Photographer {
 public:
  struct Bareness {
    std::string sight;
    float share = 0;
  };

  // The share of the picture's blocks in which nothing is drawn but a plain or gently shaded colour: scaled so that its
  // shorter side is MEASURED_SIDE pixels, and cut into blocks of BLOCK_SIDE, a block is bare when no colour channel
  // varies inside it by BARE_RANGE or more. Blocks cut by the right or bottom edge do not count.
  static float BareShare(const Texture& picture);

  Photographer(std::string folder, int framesPerSecond);

  // Tells on standard error what each kept picture cost to draw.
  void SetTracing(bool isTracing) { _isTracing = isTracing; }

  // Before a frame: whether it is drawn.
  void BeforeFrame(const Player& player);
  // After it, with the time that it took.
  void AfterFrame(double milliseconds);

  int MostTriangles() const { return _mostTriangles; }
  int MostDrawCalls() const { return _mostDrawCalls; }
  // The sight of the frame with the most triangles.
  const std::string& BusiestSight() const { return _busiestSight; }
  const std::vector<double>& RenderTimes() const { return _renderTimes; }
  // Of every sight of a room that it kept, in the order kept; not those of the front of the castle, of screens or of
  // transitions.
  const std::vector<Bareness>& Barenesses() const { return _barenesses; }
  // Of every sight of the front of the castle that it kept, between two phases or at the start of one.
  const std::vector<Bareness>& FrontBarenesses() const { return _frontBarenesses; }
  bool IsDrawing() const { return _isDrawing; }

 private:
  static constexpr int SAMPLE_EVERY = 30;
  static constexpr float SETTLING_SECONDS = 1.2f;   // that a sight stays the same before it is kept
  static constexpr float LOADING_SECONDS = 0;       // for the loading screen, which is soon gone
  static constexpr float TRANSITION_SHARE = 0.45f;  // of a transition, for its picture
  static constexpr int MEASURED_SIDE = 360;
  static constexpr int BLOCK_SIDE = 12;
  static constexpr int BARE_RANGE = 8;  // of a channel's 255

  static bool IsRoomSight(const std::string& sight);
  static bool IsFrontSight(const std::string& sight);

  std::string SightNow(const Player& player) const;
  std::pair<std::string, float> TransitionNow() const;

  std::string _folder;
  int _framesPerSecond;
  std::set<std::string> _kept;
  std::string _sight;
  int _sightFrames = 0;
  std::string _transition;
  int _transitionFrames = 0;
  std::string _due;  // the name of the picture of this frame
  int _frame = 0;
  bool _isDrawing = false;
  bool _isTracing = false;

  int _mostTriangles = 0;
  int _mostDrawCalls = 0;
  std::string _busiestSight;
  std::vector<double> _renderTimes;
  std::vector<Bareness> _barenesses;
  std::vector<Bareness> _frontBarenesses;
};
