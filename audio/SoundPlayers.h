#pragma once
// What the sound players share: the saved settings they read through the persistent root,
// and the sources they build for themselves when created.
#include "engine/core/SceneObject.h"

namespace zarq {

class GameDatas;
class ZarqPrefab;

// The saved record, or nullptr while there is no root or the root has no record.
GameDatas* SavedSettings(const ZarqPrefab* root);
// A copy of the template "AudioSource" (a source with its AudioTag) under `parent`, at the
// parent's own position; nullptr when the template cannot be loaded.
SceneObject* SpawnAudioSource(SceneObject& parent);

}  // namespace zarq
