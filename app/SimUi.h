#pragma once
// The interface in the sim's script: {"t": 3.0, "press": "ZarqPrefab/GameUI/Canvas/Pause"}
// taps the centre of that control, down and up in one frame, through the same input a
// finger uses, so the tap reaches whatever a finger there would reach.
#include <nlohmann/json.hpp>
#include <string>

#include "app/InputScript.h"

namespace zarq {

class World;

// Reads a "press" line into `out`; false, with `why`, when it is malformed.
bool ParsePressEvent(const nlohmann::json& line, ScriptEvent& out, std::string& why);
// Taps the control at its centre; a control that is missing, hidden, locked or covered is not
// tapped, and the log says why.
void FirePress(World& world, const ScriptEvent& event);

}  // namespace zarq
