#pragma once

#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/geometry/quaternion.h"
#include "platform/geometry/vector.h"

class Camera;

// Fits the castle camera's picture to the shape of the window. The views, and the front of the castle, were framed for
// a window of MADE_ASPECT, and a narrower one would cut off their sides. There the camera sees wider and shifts its
// picture off its axis, just enough that what must be seen fits in with a margin, below the corner buttons and above
// the phase dots; but it never shows more than the made width, nor less than the made height, and it leaves out no
// more of the made height than of the made width at a side. Nothing is stretched, and nothing turns, so upright lines
// stay upright. A window of MADE_ASPECT or wider gets the made picture unchanged, and a narrower one a picture that
// comes the closer to it the nearer its shape is, with no jump between any two shapes. The CameraManager owns it, and
// frames the camera each time that it places it.
class CameraFraming {
 public:
  static constexpr float MADE_ASPECT = 16.0f / 9;

  // What must be seen, as tangents of the angles from the camera's axis: x to the right, y up.
  struct Sight {
    static Sight Lerp(const Sight& from, const Sight& to, float t);

    bool IsEmpty() const { return least.x > most.x; }
    void Add(Vector2 tangent);
    // The corners of the box, from that pose. Corners behind the camera are left out.
    void AddBox(Vector3 position, Quaternion rotation, Vector3 centre, Vector3 extents);
    // All of a ball that lies in front of that pose.
    void AddBall(Vector3 position, Quaternion rotation, Vector3 centre, float radius);
    void Add(const Sight& other);
    // The same, and kept as one thing, which may lie beside the corner buttons or the phase dots instead of below or
    // above them. The key tells the thing from the others: the sight of a thing that it has seen before grows.
    void AddThing(const void* key, const Sight& thing);

    Vector2 least{std::numeric_limits<float>::max()};
    Vector2 most{std::numeric_limits<float>::lowest()};
    struct Thing {
      const void* key;
      Vector2 least, most;
    };
    std::vector<Thing> things;
    // Where the head over which the thought bubble shows has been, and whether the bubble grows to the left of it.
    struct Thinker {
      Vector2 least, most;
    };
    void AddThinker(Vector2 head);
    std::optional<Thinker> thinker;
    bool isThoughtLeft = false;
    // From 0 to 1: how firmly the bottom of the made picture stays at the bottom, towards which a room's floor
    // reaches before it ends. At 0 the picture is centred on the sight, as the castle is in the sea.
    float floorShare = 0;
  };

  // Where a pose sees a point of the world, in tangents; none for a point beside or behind it.
  static std::optional<Vector2> TangentOf(Vector3 position, Quaternion rotation, Vector3 point);
  // The least and the most tangents of a ball's outline, as the pose sees it; none when some of it is beside or behind
  // the pose. A ball of no radius is a point.
  static std::optional<std::pair<Vector2, Vector2>> TangentsOf(Vector3 position, Quaternion rotation, Vector3 centre,
                                                               float radius);

  // Takes the camera's field of view as the made one.
  void Init(const Camera& camera);
  // Whether the camera's window is narrower than the views were made for.
  static bool IsNarrow(const Camera& camera);
  // Half the made picture, in tangents.
  Vector2 MadeHalfSize() const;

  // Where the camera shows a place of the made picture, in the units of the widgets from the middle of the screen. The
  // place counts in the same units from the middle of the made picture, of which a window as high as the widgets' own
  // units showed the whole height.
  Vector2 ShownPlace(const Camera& camera, Vector2 madePlace) const;

  // Whether the picture shown has room for the thought bubble over that head, as it has for the things: inside it, and
  // clear of the corner buttons and the phase dots. A head that moves by itself, as a sleeper's breathes, need not move
  // the picture while it has.
  bool HasRoomForThought(Vector2 head, bool isThoughtLeft) const;

  // Sets the camera's field of view and lens shift for the sight. A change of the sight eases in; a new shape of
  // window, a pause or a Cut takes effect at once.
  void Frame(Camera& camera, const Sight& sight);
  // The next framing is a jump, such as a turn of the page.
  void Cut() { _isCut = true; }

 private:
  struct Picture {
    float halfWidth = 0;  // in tangents
    Vector2 middle;
  };

  static constexpr float HALF_LIFE = 0.15f;  // seconds in which an eased framing closes half its gap
  // Kept clear around what must be seen: at each side, a share of the width; above, room for the corner buttons, and
  // below for the phase dots, in the units of the widgets. Where the whole is too high for that, only the things that
  // lie in the width of the buttons' corners or of the dots keep clear of them, and the rest keeps EDGE_UNITS.
  static constexpr float SIDE_MARGIN = 0.03f;
  static constexpr float EDGE_UNITS = 24;
  // How far the thought bubble reaches beside and above the head, in the units of the widgets.
  static constexpr Vector2 BUBBLE_REACH{240, 270};

  // The bubble's reach from the head, in a picture of that half width.
  static Vector2 BubbleReach(const Picture& picture, float aspect, bool isThoughtLeft);
  Picture Fit(float aspect, const Sight& sight) const;
  // The sight, and also those points: the corners of the thought bubble.
  Picture FitBox(float aspect, const Sight& sight, std::span<const Vector2> also = {}) const;
  // The lowest and the highest middle of that picture at which the things keep clear of the buttons and the dots, and
  // all that is seen, from least to most, inside the picture. The lowest is above the highest where there is none.
  static std::pair<float, float> ClearHeights(const Picture& picture, float aspect, float least, float most,
                                              const std::vector<Sight::Thing>& things);

  float _madeFieldOfView = 0;
  std::optional<Picture> _shown;
  float _shownAspect = 0;
  bool _isCut = false;
};
