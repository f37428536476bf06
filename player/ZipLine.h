#pragma once
// The geometry both zip-line managers share: one pipe model, 60 units long along its local z
// and centred, is stretched and pitched to reach between a lane's two end markers, and the
// crane rides it in the pipe's local space.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zarq {

class SceneObject;

inline constexpr float kPipeModelLength = 60.0f;

// A lane's objects: its platforms at the top and bottom and the end markers the line spans.
struct ZipLane {
  Ref<SceneObject> upperPlatform;
  Ref<SceneObject> lowerPlatform;
  Ref<SceneObject> upperMarker;
  Ref<SceneObject> lowerMarker;
};

// Shows the lane's four objects.
void ShowLane(const ZipLane& lane);
// Hides a lane's platforms; its markers stay as they are.
void HideLanePlatforms(const ZipLane& lane);

// Stretches and pitches the pipe between the lane's markers (the line running down along
// `forward`), sets `scaleFactor` to the pipe's stretch, puts the crane on it near the upper
// end and shows the pipe. Markers at one spot span no line: nothing changes (false).
bool FitZipLine(const ZipLane& lane, SceneObject* pipe, SceneObject* crane, Vec3 forward,
                float& scaleFactor);

// Moves the crane toward `end` (in the pipe's space) at `speed` world units per second along
// a pipe stretched by `scaleFactor`.
void SlideCrane(SceneObject& crane, Vec3 end, float speed, float scaleFactor, float deltaTime);

}  // namespace zarq
