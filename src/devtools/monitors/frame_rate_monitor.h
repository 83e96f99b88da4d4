#pragma once

#include <vector>

#include "platform/base/run_local.h"
#include "platform/geometry/color.h"
#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

// A bar chart of the frame rate over the last seconds. The first one to wake lasts for the run, and later ones destroy
// their objects.
class FrameRateMonitor : public Component {
 public:
  // Makes one when there is none.
  static Handle<FrameRateMonitor> Instance();

  // That of the newest bar, so never above the chart's maximum. 0 until there is one.
  int CurrentFrameRate() const;

 protected:
  void OnCreated() override;
  void LateTick() override;
  void OnGUI() override;

 private:
  struct BarChartBar {
    float decimalHeight = 1;
    Color barColour = Colors::GREEN;
    float creationTime = 0;
  };

  void AddBar();
  void DrawLegend(const Rect& chart, float legendWidth) const;
  void DrawBars(const Rect& area) const;

  static inline RunLocal<float> MAX_FPS{[] { return 60.0f; }};  // lowered to the target frame rate
  static inline RunLocal<Handle<FrameRateMonitor>> _instance;

  Rect _barChartPosition{0, 0, 0.15f, 0.15f};  // fractions of the screen
  int _numBars = 15;
  float _secondsPerBar = 1;

  std::vector<BarChartBar> _barChart;  // oldest first
  float frameCount = 0;

  VELTO_REFLECT(FrameRateMonitor, Component, _barChartPosition, _numBars, _secondsPerBar)
};
