#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/vector.h"
#include "platform/input/input.h"

class Engine;

// Plays the game for a while as a toddler would, before the Player takes over: taps, holds and drags anywhere, several
// fingers and the mouse at once, the back key and any other, and leaving to the title in the middle of whatever goes
// on. It also does what the window and the device would: resizes, focus losses, pauses, uneven frame times, and a quit
// after which the program starts again on the same data. It has a random generator of its own, so the same seed does
// the same things. The program's main owns it, and the runs that it asks for.
class Monkey {
 public:
  Monkey(uint64_t seed, int framesPerSecond, double seconds);

  bool IsDone() const { return _seconds >= _secondsToPlay; }
  // Now and then it lets a grown-up's hand play for a while, the Player's, so that its own reach every phase. Its
  // hands are off the screen then.
  bool IsHelped() const { return _isHelped; }
  uint64_t HelperSeed() { return _random(); }

  // Before each frame: what the hands do, and what befalls the window. False while the game is paused, when the
  // window makes no frame.
  bool BeforeFrame(Engine& engine);
  // After each frame, to keep count of where the game was.
  void AfterFrame();
  // How long this frame takes, which may be anything from a sliver to a stall.
  double FrameTime();
  // True once, when it quits the game, which the program then starts again.
  bool WantsToQuit() { return std::exchange(_wantsToQuit, false); }
  // The run has ended: its fingers, keys and window are gone with it.
  void ForgetRun();
  // Takes its hands off and gives the window back as it found it, for the Player.
  void Finish(Engine& engine);

  // Prints each gesture, and at the end how long the game spent at each place, to standard error.
  void SetTracing(bool isTracing) { _isTracing = isTracing; }
  double Seconds() const { return _seconds; }
  int Gestures() const { return _gestures; }

 private:
  // One finger, or the mouse with its left button, planned a point for each frame.
  struct Finger {
    int64_t id = 0;
    bool isMouse = false;
    int delay = 0;             // frames before it lands
    std::deque<Vector2> path;  // where it is in each frame, from the one in which it lands; it lifts after that
    bool isDown = false;
    bool isQuick = false;  // lifts in the frame in which it lands
    Vector2 point;         // where it last was
  };
  struct KeyPress {
    int delay = 0;  // frames before it changes
    Key key;
    bool isDown;
  };
  enum class ErrandStep { SETTINGS, EXIT, YES, NO, BACK_KEY };

  void Decide(Engine& engine);
  void Trace(std::string_view what) const;
  void SwitchHelp();
  void StartErrand();
  void MoveFingers();
  void PressKeys();
  void FollowErrand();

  Finger& NewFinger(bool isMouse = false);
  void Tap();
  void Mash();
  void Hold();
  void Drag();
  void SeveralFingers();
  void PressBack();
  void PressAnyKey();
  void Resize(Engine& engine);
  void LoseFocus(Engine& engine);
  void Pause(Engine& engine);

  Vector2 AnyPoint();
  std::vector<Vector2> PathFrom(Vector2 start, float seconds);
  int FramesFor(float seconds) const;
  float Uniform(float least, float most) { return std::uniform_real_distribution<float>(least, most)(_random); }
  int UniformInt(int least, int most) { return std::uniform_int_distribution<int>(least, most)(_random); }
  bool Chance(float probability) { return Uniform(0, 1) < probability; }

  std::mt19937_64 _random;
  int _framesPerSecond;
  double _secondsToPlay;
  double _seconds = 0;
  int _gestures = 0;

  std::vector<Finger> _fingers;
  std::deque<KeyPress> _keys;
  int64_t _nextFinger = int64_t{1} << 40;  // far from the Player's numbers
  std::deque<ErrandStep> _errand;          // on the way to the title: what to press next
  int _framesToNextErrandStep = 0;
  double _nextGestureAt = 0;  // of its seconds
  int _framesWithoutFocus = 0;
  int _framesPaused = 0;
  double _pausedSeconds = 0;  // which the first frame after a pause makes up for
  bool _wantsToQuit = false;
  int _width = 0, _height = 0;  // of the window that it was given
  bool _isTracing = false;
  bool _isHelped = false;
  double _switchHelpAt = 0;  // of its seconds
  double _lastStep = 0;
  std::map<std::string, double> _secondsAt;  // by the flow's location
};
