/*
 * Returns the caller's reference when it is set; otherwise searches the world and stores the find
 * in it, so later calls skip the search.
 */
#include "ui/SettingsButtons.h"

#include "audio/MakeNoiseZarq.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

ZarqPrefab* FindRoot(const Component& asking, Ref<ZarqPrefab>& root) {
  if (!root) root = Ref<ZarqPrefab>(asking.world().FindFirst<ZarqPrefab>());
  return root.get();
}

MakeNoiseZarq* FindNoise(const Component& asking, Ref<MakeNoiseZarq>& noise) {
  if (!noise) noise = Ref<MakeNoiseZarq>(asking.world().FindFirst<MakeNoiseZarq>());
  return noise.get();
}

}  // namespace zarq
