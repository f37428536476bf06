#pragma once
// What the settings buttons share: the persistent root and the sound player, found in the
// scene when content could not wire them (a button on the root does not know the level's
// sound player; one in the menu scene does not know the root).
#include "engine/core/World.h"

namespace zarq {

class ZarqPrefab;
class MakeNoiseZarq;

ZarqPrefab* FindRoot(const Component& asking, Ref<ZarqPrefab>& root);
MakeNoiseZarq* FindNoise(const Component& asking, Ref<MakeNoiseZarq>& noise);

}  // namespace zarq
