// The game layer's anchor: the game's components live in their subsystem folders and
// register themselves; this file gives the layer's object library a translation unit of its
// own whatever the folders hold.
namespace zarq {
int gameLayerLinked = 1;
}  // namespace zarq
