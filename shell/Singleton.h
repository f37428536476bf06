#pragma once
// A component type of which one instance is wanted: Instance() finds it in the scene or
// makes it on an object of its own that survives scene loads. Once the application quits or
// the instance is destroyed, Instance() returns nothing for the rest of the run, so that
// teardown does not bring a fresh one back.
#include <mutex>
#include <string>

#include "engine/core/World.h"

namespace zarq {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance(World& world) {
    if (shuttingDown_) {
      world.log().Warning("[Singleton] Instance '" + TypeOf<T>().name +
                          "' already destroyed. Returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(lock_);
    if (!instance_) {
      instance_ = Ref<T>(world.FindFirst<T>());
      if (!instance_) {
        SceneObject& object = world.CreateObject(TypeOf<T>().name + " (Singleton)");
        instance_ = Ref<T>(&object.AddComponent<T>());
        object.SurviveSceneLoads();
      }
    }
    return instance_.get();
  }

  void OnAppQuits() override { shuttingDown_ = true; }
  void OnDestroyed() override { shuttingDown_ = true; }

 private:
  static inline bool shuttingDown_ = false;
  static inline std::mutex lock_;
  static inline Ref<T> instance_;
};

}  // namespace zarq
