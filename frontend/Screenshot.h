#pragma once
// Writes what has been drawn into the back buffer as a PNG, before it is presented.
#include <filesystem>

#include "frontend/Window.h"

namespace zarq {

bool SaveScreenshot(const std::filesystem::path& file, PixelSize size);

}  // namespace zarq
