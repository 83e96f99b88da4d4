#include <algorithm>
#include <array>

#include "platform/engine/application.h"
#include "platform/render/draw_list.h"
#include "platform/render/transition_effects.h"

namespace {

constexpr Vector2 TOWARDS_CORNER{0.94f, -0.3412f};
constexpr Color PAPER{1, 0.965f, 0.9f, 0.88f};  // a little of the picture shows through
constexpr Color SHADOW{0.22f, 0.12f, 0.27f, 0.42f};
constexpr int STRIPS_PER_QUARTER_TURN = 10;

// Shares of the page's shorter side, so that the roll keeps its shape on a page held upright.
constexpr float ROLL_RADIUS = 0.13f;
constexpr float ROLL_SHADOW_WIDTH = 0.2f;
constexpr float EDGE_SHADOW_WIDTH = 0.045f;
constexpr float EYE_DISTANCE = 4;

// Convex: a quadrilateral, with up to two corners cut off.
struct Polygon {
  std::array<Vector2, 6> corners;
  size_t count = 4;
};

// The page rolls over a cylinder that lies on it and travels towards the top left. A point's "run" is how far past
// the cylinder's foot it lies on the flat page: it rises for a quarter turn, shows its back for the next, and then
// lies flat again, upside down.
class PageCurl {
 public:
  explicit PageCurl(const TransitionFrame& frame)
      : _frame(frame),
        _side(std::min(frame.area.width, frame.area.height)),
        _radius(ROLL_RADIUS * _side),
        _quarterTurn(_radius * Math::PI / 2) {
    const Rect& page = frame.area;
    _page.corners = {page.Min(), {page.x, page.YMax()}, page.Max(), {page.XMax(), page.y}};
    const float start = glm::dot(_page.corners[3], TOWARDS_CORNER);
    const float end = glm::dot(_page.corners[1], TOWARDS_CORNER) - _radius - ROLL_SHADOW_WIDTH * _side;
    _foot = Math::Lerp(start, end, frame.progress);
    _length = start - end;
  }

  void Draw() const {
    DrawRollShadow();
    DrawFront();
    DrawEdgeShadow();
    DrawBack();
  }

 private:
  void DrawRollShadow() const {
    constexpr int STRIPS = 6;
    const float width = _radius + ROLL_SHADOW_WIDTH * _side;
    // A corner that has only just lifted casts little.
    const float strength = SHADOW.a * Math::Clamp01(_frame.progress * _length / width);
    Begin(nullptr, BlendMode::ALPHA);
    AddStrips(_page, 0, width, STRIPS, [&](Vector2 point) {
      const float nearness = Math::InverseLerp(width, _radius / 2, RunOf(point));
      return BatchVertex{{point, 0}, {}, Pixel::From(SHADOW.WithAlpha(strength * nearness * nearness))};
    });
    End();
  }

  void DrawFront() const {
    const auto shaded = [&](Vector2 point) { return Curled(point, Grey(1 - 0.3f * RunOf(point) / _quarterTurn)); };
    Begin(_frame.picture, BlendMode::OPAQUE);
    AddStrips(_page, -_length, 0, 1, [&](Vector2 point) { return Curled(point, Colors::WHITE); });
    AddStrips(_page, 0, _quarterTurn, STRIPS_PER_QUARTER_TURN, shaded);
    End();
  }

  // A soft border round the part that has turned over, curled along with it.
  void DrawEdgeShadow() const {
    const float width = EDGE_SHADOW_WIDTH * _side;
    const Vector2 center = _frame.area.Center();
    const auto outside = [&](Vector2 corner) { return corner + glm::sign(corner - center) * width; };
    const auto faded = [&](Vector2 point) {
      const Vector2 beyond = glm::abs(point - center) - _frame.area.Size() / 2.0f;
      const float nearness = 1 - std::max(beyond.x, beyond.y) / width;
      const float turned = Math::InverseLerp(_quarterTurn, 2 * _quarterTurn, RunOf(point));
      return Curled(point, SHADOW.WithAlpha(0.6f * SHADOW.a * nearness * turned));
    };
    Begin(nullptr, BlendMode::ALPHA);
    for (size_t side = 0; side < 4; ++side) {
      const Vector2 from = _page.corners[side], to = _page.corners[(side + 1) % 4];
      AddTurnedPart({{from, to, outside(to), outside(from)}}, faded);
    }
    End();
  }

  void DrawBack() const {
    Begin(_frame.picture, BlendMode::OPAQUE);
    AddTurnedPart(_page, [&](Vector2 point) { return Curled(point, Colors::WHITE); });
    End();

    Begin(nullptr, BlendMode::ALPHA);
    AddTurnedPart(_page, [&](Vector2 point) {
      const float facing = -std::cos(TurnOf(point));
      const float dimness = 0.1f * Math::InverseLerp(2 * _quarterTurn, _length, RunOf(point));
      return Curled(point, PAPER * Math::Lerp(Color(0.7f, 0.63f, 0.68f), Colors::WHITE, facing - dimness));
    });
    End();
  }

  template <class MakeVertex>
  void AddTurnedPart(const Polygon& polygon, MakeVertex makeVertex) const {
    AddStrips(polygon, _quarterTurn, 2 * _quarterTurn, STRIPS_PER_QUARTER_TURN, makeVertex);
    AddStrips(polygon, 2 * _quarterTurn, 2 * _length, 1, makeVertex);
  }

  template <class MakeVertex>
  void AddStrips(const Polygon& polygon, float fromRun, float toRun, int count, MakeVertex makeVertex) const {
    const auto runAt = [&](int i) { return Math::Lerp(fromRun, toRun, static_cast<float>(i) / count); };
    for (int i = 0; i < count; ++i) {
      const auto [corners, cornerCount] = Cut(Cut(polygon, runAt(i), 1), runAt(i + 1), -1);
      for (size_t k = 2; k < cornerCount; ++k) {
        _frame.batch.AddTriangle(makeVertex(corners[0]), makeVertex(corners[k - 1]), makeVertex(corners[k]));
      }
    }
  }

  // The part beyond that run for side 1, and before it for side -1.
  Polygon Cut(const Polygon& polygon, float run, float side) const {
    Polygon part{{}, 0};
    const auto keep = [&](Vector2 corner) {
      if (part.count < part.corners.size()) part.corners[part.count++] = corner;
    };
    for (size_t i = 0; i < polygon.count; ++i) {
      const Vector2 from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.count];
      const float fromDepth = (RunOf(from) - run) * side, toDepth = (RunOf(to) - run) * side;
      if (fromDepth >= 0) keep(from);
      if (fromDepth * toDepth < 0) keep(Math::Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return part;
  }

  BatchVertex Curled(Vector2 point, Color color) const {
    const float run = RunOf(point), turn = TurnOf(point);
    const float rolledRun = std::min(run, 0.0f) + _radius * std::sin(turn) - std::max(run - 2 * _quarterTurn, 0.0f);
    const float lift = ROLL_RADIUS * (1 - std::cos(turn));
    const Vector2 center = _frame.area.Center();
    const Vector2 place = point + TOWARDS_CORNER * (rolledRun - run);
    return {{center + (place - center) * (EYE_DISTANCE / (EYE_DISTANCE - lift)), 0},
            point / Display::Size(),
            Pixel::From(color)};
  }

  float RunOf(Vector2 point) const { return glm::dot(point, TOWARDS_CORNER) - _foot; }
  float TurnOf(Vector2 point) const { return Math::Clamp(RunOf(point) / _radius, 0, Math::PI); }
  static Color Grey(float lightness) { return {lightness, lightness, lightness}; }

  void Begin(std::shared_ptr<const Texture> texture, BlendMode blend) const {
    _frame.batch.Clear();
    _frame.batch.texture = std::move(texture);
    _frame.batch.blend = blend;
  }
  void End() const { _frame.list.AddScreenBatch(_frame.batch); }

  const TransitionFrame& _frame;
  Polygon _page;
  float _side;
  float _radius;
  float _quarterTurn;
  float _foot = 0;
  float _length = 0;  // of the cylinder's whole way
};

}  // namespace

void DrawPageCurl(const TransitionFrame& frame) { PageCurl(frame).Draw(); }
