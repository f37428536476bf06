#pragma once
// The shipped levels as the content checks of `zarq validate` see them: each level file under
// Levels/ built on its own, in name order, and taken down again after its visit.
#include <functional>
#include <string>

namespace zarq {

class Resources;
class SceneObject;

// Calls `visit` with each level's file ("Levels/Lv4.json") and its root. Files that do not
// read are left to the file checks, which report them.
void ForEachLevel(
    Resources& resources,
    const std::function<void(const std::string& file, const SceneObject& root)>& visit);

}  // namespace zarq
