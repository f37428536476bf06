#pragma once
// Scenes by name ("Level" is the file Scenes/Level.json). Loading destroys every object that
// does not survive scene loads, then brings the scene's objects in. A load asked for during
// a frame happens at its end. An asynchronous load is prepared at the end of the frame it is
// asked in, stops at progress 0.9 while its activation is held, and activates at the end of
// the frame in which activation is allowed.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"

namespace zarq {

class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& scene() const { return scene_; }
  bool allowActivation = true;

 private:
  friend class Scenes;
  std::string scene_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  std::vector<SceneObject*> prepared_;
  std::vector<PendingFind> finds_;
};

class Scenes : public Service {
 public:
  // A prepared scene that never activates is staged in the World, which frees it.
  explicit Scenes(Resources& resources) : resources_(resources) {}

  const std::string& activeScene() const { return active_; }
  // At the end of this frame.
  void Load(std::string name);
  // At once: for start-up, outside any frame. False when the scene could not be read.
  bool LoadNow(const std::string& name);
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);

  void EndFrame(World& world) override;

 private:
  bool Prepare(SceneLoad& load);
  void Activate(SceneLoad& load);

  Resources& resources_;
  std::string active_;
  std::shared_ptr<SceneLoad> pending_;
};

}  // namespace zarq
