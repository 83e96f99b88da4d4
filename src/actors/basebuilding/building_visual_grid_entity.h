#pragma once

#include <vector>

#include "actors/basebuilding/building_visual.h"
#include "math/point.h"

// The visual of a building that stands on the GridManager's grid. Its data is its point: "3,7".
class BuildingVisualGridEntity : public BuildingVisual {
 public:
  static constexpr char SAVE_VARIABLE_DELIMITER = ',';

  void refreshVisuals() override;
  std::string serialiseVisualData() const override;
  void setVisualDataFromString(std::string_view visualData) override;
  void Dispose() override;

  void setPosition(Point gridPoint);
  bool isAtPosition(Point gridPoint) const;

  Point _gridPoint;
  std::vector<Point> _footprintOffset;  // the further points that it covers, from its own
  std::vector<Point> _footprint;        // the same on the grid, as of its last move

 private:
  Point OnGrid(Point offset) const;

  VELTO_REFLECT(BuildingVisualGridEntity, BuildingVisual, _gridPoint, _footprintOffset)
};
