#pragma once
// Calls a component's named operation with an argument given as JSON (from content or the
// sim's script), converting it to the operation's parameter kinds: no argument (null) for an
// operation of none, the value itself for one, a list of one value per parameter for several.
#include <nlohmann/json.hpp>
#include <string>

namespace zarq {

class Component;
class World;
struct Operation;

// False, with `why`, when the argument does not fit the operation.
bool InvokeOperation(Component& target, const Operation& operation, const nlohmann::json& arg,
                     World& world, std::string* why);

// Finds "OBJECTPATH#Type.Operation" and calls it; false, with `why`, when anything is missing.
bool InvokeByPath(World& world, const std::string& target, const nlohmann::json& arg,
                  std::string* why);

}  // namespace zarq
