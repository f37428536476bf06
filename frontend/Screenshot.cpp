#include "frontend/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <vector>

#include "frontend/Gl.h"

namespace zarq {

bool SaveScreenshot(const std::filesystem::path& file, PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return false;
  const auto width = static_cast<std::size_t>(size.width);
  const auto height = static_cast<std::size_t>(size.height);
  std::vector<unsigned char> pixels(width * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows go up from the bottom, a PNG's down from the top.
  std::vector<unsigned char> flipped(pixels.size());
  for (std::size_t row = 0; row < height; ++row)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * width * 4),
                width * 4, flipped.begin() + static_cast<std::ptrdiff_t>(row * width * 4));
  // The picture is opaque whatever alpha the drawing left behind.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return stbi_write_png(file.string().c_str(), size.width, size.height, 4, flipped.data(),
                        size.width * 4) != 0;
}

}  // namespace zarq
