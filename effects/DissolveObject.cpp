#include "effects/DissolveObject.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace zarq {

void DissolveObject::Describe(TypeBuilder<DissolveObject>& type) {
  type.Field("noiseStrength", &DissolveObject::noiseStrength)
      .Field("objectHeight", &DissolveObject::objectHeight)
      .Field("material", &DissolveObject::material)
      .Operation("SetHeight", &DissolveObject::SetHeight);
}
ZARQ_REGISTER(DissolveObject);

// Its own copy: the line must not run through every object that shares the asset.
void DissolveObject::OnCreated() {
  if (Renderer* renderer = GetComponent<Renderer>()) material = renderer->material(0);
}

// One full swing every 8 game seconds.
void DissolveObject::OnFrame() {
  const double phase = world().time().time() * std::numbers::pi * 0.25;
  SetHeight(transform().position().y + static_cast<float>(std::sin(phase)) * objectHeight * 0.5f);
}

void DissolveObject::SetHeight(float height) {
  if (!material) return;
  material->SetFloat("_CutoffHeight", height);
  material->SetFloat("_NoiseStrength", noiseStrength);
}

}  // namespace zarq
