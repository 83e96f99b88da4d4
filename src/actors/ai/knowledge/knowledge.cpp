/*
 * Orders records by a key of threat, sense, distance and id, so that a sort puts the most pressing
 * target first, and compares them with values held in std::any.
 */
#include "actors/ai/knowledge/knowledge.h"

#include <tuple>

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace {

// NaN comes last, since a sort may run off the end of a list that has no order.
float Ordered(float value) { return std::isnan(value) ? std::numeric_limits<float>::infinity() : value; }

auto SortKey(const Knowledge& record) {
  // Threat is negated to put the greatest first: 280 and 250 become -280 and -250. The id at the
  // end breaks ties, so two different records do not come out alike.
  return std::tuple(Ordered(-record._threatValue), record._senseType, Ordered(record._distanceSqrd),
                    record._idKnowledge);
}

}  // namespace

std::weak_ordering Knowledge::operator<=>(const Knowledge& other) const {
  if (*this == other) return std::weak_ordering::equivalent;
  return SortKey(*this) < SortKey(other) ? std::weak_ordering::less : std::weak_ordering::greater;
}

bool Knowledge::Equals(const std::any& other) const {
  const auto* record = std::any_cast<Knowledge>(&other);
  return record && *this == *record;
}

int Knowledge::CompareTo(const std::any& other) const {
  // Two bools are subtracted: a threat of 280 against 250 gives 0 - 1, so -1.
  if (const auto* record = std::any_cast<Knowledge>(&other)) return (*this > *record) - (*this < *record);
  Log::Error(Format("Knowledge::CompareTo - other is not knowledge, result will be inaccurate. other type:{}",
                    FullTypeName(other.type())));
  return -1;
}
