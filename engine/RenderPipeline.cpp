/*
 * Registers the render pipeline asset type with the type registry.
 */
#include "engine/RenderPipeline.h"

#include "engine/TypeRegistry.h"

namespace zarq {
ZARQ_REGISTER_ASSET(RenderPipelineAsset);
}  // namespace zarq
