#pragma once
// The screen the game draws on, in pixels.
#include "engine/core/World.h"

namespace zarq {

class Screen : public Service {
 public:
  Screen(int width, int height) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_;
  int height_;
};

}  // namespace zarq
