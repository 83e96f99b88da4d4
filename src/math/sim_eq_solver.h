#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace MathHelper {

// Solves simultaneous linear equations by Gaussian elimination with full pivoting. It keeps only its working storage,
// so one solver serves any number of systems.
class SimEqSolver {
 public:
  // The matrix is given row by row: n equations, each with n coefficients and its right-hand side. Any other shape
  // raises an Error. None when the system is singular, which is to say that a pivot is exactly 0.
  std::optional<std::vector<float>> Solve(std::span<const float> m);
  std::optional<std::vector<float>> Solve(std::initializer_list<float> m) { return Solve(std::span(m)); }

 private:
  void Load(std::span<const float> m);
  // Rows and columns are swapped through the maps, and never moved.
  float& At(size_t row, size_t column) { return _matrix[_rowMap[row] * (_count + 1) + _columnMap[column]]; }
  void MovePivotTo(size_t step);
  void EliminateBelow(size_t step);
  void SubstituteBack();

  size_t _count = 0;
  std::vector<float> _matrix;
  std::vector<size_t> _rowMap;
  std::vector<size_t> _columnMap;
};

}  // namespace MathHelper
