#pragma once
// The one seedable random source. Integer ranges exclude the top; float ranges include both
// ends. A fixed seed gives the same sequence on every machine (no std distributions, whose
// results differ between standard libraries).
#include <cstdint>

namespace zarq {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // min <= result < max; returns min when the range is empty.
  int Range(int min, int max);
  // min <= result <= max.
  float Range(float min, float max);
  // 0 <= result <= 1.
  float Value();
  std::uint64_t NextBits();

 private:
  std::uint64_t state_[4] = {};
};

}  // namespace zarq
