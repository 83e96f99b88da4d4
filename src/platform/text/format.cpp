/*
 * Writes floating-point numbers to a given count of significant digits, with fixed words for NaN
 * and infinities and "0" for negative zero.
 */
#include "platform/text/format.h"

#include <cmath>

namespace {

std::string WithDigits(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::string ToText(float value) { return WithDigits(value, 7); }
std::string ToText(double value) { return WithDigits(value, 15); }
