#pragma once
// A material as data: named float and colour parameters that effects drive. Loaded by resource
// path ("Materials/Dissolve"); a renderer takes its own copies, so writing to one renderer's
// material changes nothing else (see Renderer).
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"

namespace zarq {

struct MaterialFloat {
  std::string name;
  float value = 0.0f;
  static void Describe(RecordBuilder<MaterialFloat>& record);
};

struct MaterialColor {
  std::string name;
  Color value;
  static void Describe(RecordBuilder<MaterialColor>& record);
};

class Material : public Asset {
 public:
  std::string shader;  // which of the desktop's shaders draws it
  std::vector<MaterialFloat> floats;
  std::vector<MaterialColor> colors;

  // Unknown names read as 0 and white, as a shader reads a parameter it was never given.
  float GetFloat(std::string_view parameter) const;
  Color GetColor(std::string_view parameter) const;
  bool HasFloat(std::string_view parameter) const;
  // Setting a parameter the material lacks adds it.
  void SetFloat(std::string_view parameter, float value);
  void SetColor(std::string_view parameter, Color value);

  static void Describe(RecordBuilder<Material>& record);
};

}  // namespace zarq
