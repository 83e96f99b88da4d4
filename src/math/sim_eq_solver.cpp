/*
 * Solves the system in place on a private copy of the matrix. Load checks the shape and resets
 * both maps; then each step picks a pivot and clears the column below it, and SubstituteBack
 * clears what is left above. At hides the swaps, so the loops read as if rows and columns had
 * really moved.
 */
#include "math/sim_eq_solver.h"

#include <cmath>
#include <numeric>

#include "platform/base/error.h"

namespace MathHelper {

std::optional<std::vector<float>> SimEqSolver::Solve(std::span<const float> m) {
  Load(m);
  for (size_t step = 0; step < _count; ++step) {
    MovePivotTo(step);
    // Written as a negated comparison so that a NaN pivot is refused too.
    if (!(std::abs(At(step, step)) > 0)) return std::nullopt;
    EliminateBelow(step);
  }
  SubstituteBack();

  std::vector<float> solution(_count);
  // Column swaps reorder the unknowns, so position i holds the value of unknown _columnMap[i]. Row
  // swaps need no undoing.
  for (size_t i = 0; i < _count; ++i) solution[_columnMap[i]] = At(i, _count);
  return solution;
}

void SimEqSolver::Load(std::span<const float> m) {
  // Twelve values give 3 after truncation, and 3 * 4 = 12 passes; nine give 3 as well and are
  // refused.
  _count = static_cast<size_t>(std::sqrt(m.size()));
  if (_count * (_count + 1) != m.size()) throw Error("The matrix needs one column more than it has rows");
  _matrix.assign(m.begin(), m.end());
  _rowMap.resize(_count);
  _columnMap.resize(_count + 1);
  std::iota(_rowMap.begin(), _rowMap.end(), 0);
  std::iota(_columnMap.begin(), _columnMap.end(), 0);
}

void SimEqSolver::MovePivotTo(size_t step) {
  size_t pivotRow = step, pivotColumn = step;
  float largest = 0;
  for (size_t row = step; row < _count; ++row) {
    // The search stops before column _count, so the right-hand side stays last.
    for (size_t column = step; column < _count; ++column) {
      if (const float size = std::abs(At(row, column)); size > largest) {
        largest = size;
        pivotRow = row;
        pivotColumn = column;
      }
    }
  }
  std::swap(_rowMap[step], _rowMap[pivotRow]);
  std::swap(_columnMap[step], _columnMap[pivotColumn]);
}

void SimEqSolver::EliminateBelow(size_t step) {
  // The pivot itself is left undivided because it is the divisor throughout. Later steps take it
  // as 1 and never read it again.
  for (size_t column = step + 1; column <= _count; ++column) At(step, column) /= At(step, step);
  for (size_t row = step + 1; row < _count; ++row) {
    const float factor = At(row, step);
    if (factor == 0) continue;
    for (size_t column = step + 1; column <= _count; ++column) At(row, column) -= factor * At(step, column);
  }
}

void SimEqSolver::SubstituteBack() {
  for (size_t solved = _count; solved-- > 0;) {
    for (size_t row = 0; row < solved; ++row) {
      if (const float factor = At(row, solved); factor != 0) At(row, _count) -= factor * At(solved, _count);
    }
  }
}

}  // namespace MathHelper
