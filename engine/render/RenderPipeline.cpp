/*
 * Registers the asset type, whose only field is its label.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {
ZARQ_REGISTER_ASSET(RenderPipelineAsset);
}  // namespace zarq
