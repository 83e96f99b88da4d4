/*
 * LateTick counts frames, and once a bar's time has passed AddBar turns the count into a height,
 * as a fraction of MAX_FPS. OnGUI draws the stored bars with a legend, and CurrentFrameRate turns
 * the newest height back into a rate. The maximum and the instance are shared through the run, and
 * OnCreated settles both.
 */
#include "devtools/monitors/frame_rate_monitor.h"

#include <algorithm>

#include "devtools/drawing/debug_colours.h"
#include "devtools/screen_fractions.h"
#include "navigation/screens/screen_base.h"
#include "platform/gui/gui.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

namespace {

constexpr Color barGradient[] = {Colors::GREEN, Colors::GREEN, Colors::WARM_YELLOW, Colors::RED, Colors::RED};
constexpr float GRADIENT_IN_USE = 0.75f;  // further on it would blend back to green
constexpr float LEGENDS_PER_CHART_WIDTH = 15;
constexpr float FONT_SIZE_PER_SCREEN_WIDTH = 9.0f / 1024;

}  // namespace

Handle<FrameRateMonitor> FrameRateMonitor::Instance() {
  // Relies on OnCreated having run by the time AddComponent returns, since that is what sets
  // _instance.
  if (!*_instance) SceneObject::Create("FrameRateMonitor").AddComponent<FrameRateMonitor>();
  return *_instance;
}

int FrameRateMonitor::CurrentFrameRate() const {
  // With a maximum of 60, a height of 0.75 reads as 45.
  return _barChart.empty() ? 0 : Math::FloorToInt(_barChart.back().decimalHeight * *MAX_FPS);
}

void FrameRateMonitor::OnCreated() {
  if (*_instance) {
    Owner().Destroy();
    // Leaves before the lines below, so a duplicate neither replaces the instance nor outlives its
    // scene.
    return;
  }
  *_instance = this;
  // A target of 30 lowers the maximum to 30, one of 120 leaves it at 60, and zero or less counts
  // as no target.
  if (const int target = Application::TargetFrameRate(); target > 0) {
    *MAX_FPS = std::min(*MAX_FPS, static_cast<float>(target));
  }
  Owner().KeepAcrossScenes();
}

void FrameRateMonitor::LateTick() {
  ++frameCount;
  const float lastBarTime = _barChart.empty() ? 0 : _barChart.back().creationTime;
  if (Time::RealNow() - lastBarTime > _secondsPerBar) AddBar();
}

void FrameRateMonitor::OnGUI() {
  if (_barChart.empty()) return;
  const Rect chart = DecimaltoScreenRect(_barChartPosition);
  const float legendWidth = chart.width / LEGENDS_PER_CHART_WIDTH;
  Gui::Fill(chart, Colors::BLACK);
  DrawLegend(chart, legendWidth);
  // A legend column is left free on both sides: a chart 300 wide has columns of 20 and 260 for the
  // bars.
  DrawBars({chart.x + legendWidth, chart.y, chart.width - 2 * legendWidth, chart.height});
}

void FrameRateMonitor::AddBar() {
  const float height = Math::Clamp01(frameCount / _secondsPerBar / *MAX_FPS);
  // Full height takes the gradient's start, and an empty bar takes GRADIENT_IN_USE.
  const Color colour = ScreenBase::getColourFromArray(barGradient, (1 - height) * GRADIENT_IN_USE);
  _barChart.push_back({height, colour, Time::RealNow()});
  if (std::ssize(_barChart) > _numBars) _barChart.erase(_barChart.begin());
  frameCount = 0;
}

void FrameRateMonitor::DrawLegend(const Rect& chart, float legendWidth) const {
  const int fontSize = Math::RoundToInt(Display::Size().x * FONT_SIZE_PER_SCREEN_WIDTH);
  const float rowHeight = chart.height / 3;
  const auto draw = [&](float x, float row, const std::string& text, Alignment alignment) {
    Gui::Box({x, chart.y + row * rowHeight, legendWidth, rowHeight}, text,
             {.fontSize = fontSize, .alignment = alignment});
  };
  draw(chart.x, 0, ToText(*MAX_FPS), Alignment::TOP_LEFT);
  draw(chart.x, 1, ToText(Math::FloorToInt(*MAX_FPS / 2)), Alignment::LEFT);
  draw(chart.x, 2, "0", Alignment::BOTTOM_LEFT);
  draw(chart.XMax() - legendWidth, 1, ToText(CurrentFrameRate()), Alignment::LEFT);
}

void FrameRateMonitor::DrawBars(const Rect& area) const {
  const float barWidth = area.width / static_cast<float>(_numBars);
  float x = area.x;
  float totalHeight = 0;
  for (const BarChartBar& bar : _barChart) {
    const float height = area.height * bar.decimalHeight;
    // Screen y grows downwards, so a bar starts its own height above the bottom edge. The missing
    // pixel of width separates neighbours.
    Gui::Fill({x, area.YMax() - height, barWidth - 1, height}, bar.barColour);
    x += barWidth;
    totalHeight += height;
  }
  // Divides by the bars present, not by _numBars, so a chart still filling has a true mean. OnGUI
  // has already turned away an empty chart.
  const float meanHeight = totalHeight / static_cast<float>(_barChart.size());
  Gui::Fill({area.x, area.YMax() - meanHeight, area.width, 1}, Colors::WHITE);
}
