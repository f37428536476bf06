/*
 * Measures a path by adding up the straight legs between its corners, and describes its fields as
 * a record.
 */
#include "engine/navigation/NavPath.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void NavPath::Describe(RecordBuilder<NavPath>& record) {
  record.Field("corners", &NavPath::corners).Field("status", &NavPath::status);
}

float NavPath::Length(std::size_t from) const {
  float length = 0.0f;
  // The first leg runs from corner `from` to the one after it, so starting at the last corner
  // gives 0.
  for (std::size_t i = from + 1; i < corners.size(); ++i)
    length += glm::length(corners[i] - corners[i - 1]);
  return length;
}

}  // namespace zarq
