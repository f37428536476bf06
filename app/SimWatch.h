#pragma once
// What the sim's watches read. A watch expression is one of
//   Type.field              the first active component of that type, in hierarchy order, or
//                           the first loaded asset of that asset type (the saved record, say)
//   PATH#Type.field         the component of that type on the object at PATH
//   PATH#shown              whether the object is shown in the hierarchy
//   PATH#self               the object's own shown flag
//   PATH#childCount         how many children it has
//   PATH#Transform.position world position; also .rotation (world, Euler degrees),
//                           .localPosition, .localRotation (Euler degrees), .localScale
// and may go on with steps into the value: ".name" into a record or an asset, ".0" into a
// list; a step past an asset reference goes into the asset's fields
// ("Lamp#Renderer.materials.0.colors"). Every component has the field "enabled".
// A missing object or component reads null; a malformed expression, an unknown type or field
// and a step that is not in the value read {"error": "..."}.
#include <nlohmann/json.hpp>
#include <string>

namespace zarq {

class World;

nlohmann::json EvaluateWatch(World& world, const std::string& expression);

}  // namespace zarq
