/*
 * Gives the players null-tolerant access to the saved settings and builds their sources from a
 * shared template.
 */
#include "audio/SoundPlayers.h"

#include "engine/content/Resources.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

GameDatas* SavedSettings(const ZarqPrefab* root) {
  // A non-null result also proves the root non-null, which callers rely on when they read
  // slowMotionEffect.
  return root && root->gameData ? root->gameData.get() : nullptr;
}

SceneObject* SpawnAudioSource(SceneObject& parent) {
  Resources* resources = parent.world().FindService<Resources>();
  SceneObject* original = resources ? resources->LoadTemplate("AudioSource") : nullptr;
  if (!original) return nullptr;
  SceneObject& made = resources->Spawn(*original, &parent, true);
  made.transform().localPosition = Vec3(0.0f);
  return &made;
}

}  // namespace zarq
