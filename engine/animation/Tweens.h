#pragma once
// Tweens: a scene object's pose driven from where it is now to a target over a duration, with
// an ease and a step to run when it arrives. Any number run at once, on one object or many;
// two on the same value both write it, the later one last.
//
// A tween reads its start value when it is made and moves in the frame's tween phase, by the
// frame's game time (scaled, so a paused game holds it). In the frame its time is up it
// writes the target exactly and then runs its completion step; a step that starts new tweens
// starts them from the values just written, and they move from the next frame on. A tween
// whose object is destroyed ends without its step, and so does one whose owner (a component
// given with the step) is gone.
#include <memory>
#include <vector>

#include "engine/core/PooledAction.h"
#include "engine/core/World.h"

namespace zarq {

enum class Ease { OutQuad, Linear };
enum class Axis { X, Y, Z };

class Tween {
 public:
  // The default ease is out-quad.
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // Runs when the tween arrives, if `owner` is still there.
  Tween& OnComplete(const Component& owner, PooledAction step);

 private:
  friend class Tweens;
  enum class Kind { LocalRotation, LocalAxis, WorldAxis, WorldPosition, LocalScale };

  bool Advance(float delta);  // true once it has arrived
  void Write(float eased);

  Kind kind_ = Kind::LocalRotation;
  Ref<SceneObject> target_;
  Ref<const Component> owner_;
  bool owned_ = false;
  PooledAction step_;
  Ease ease_ = Ease::OutQuad;
  float duration_ = 0.0f;
  double elapsed_ = 0.0;
  int axis_ = 0;
  Quat fromRotation_ = kNoRotation;
  Quat toRotation_ = kNoRotation;
  Vec3 from_{0.0f};
  Vec3 to_{0.0f};
};

class Tweens final : public Service {
 public:
  Tweens();

  // The local rotation, by the shortest way, to the orientation of `degrees` (Euler).
  zarq::Tween& RotateLocal(SceneObject& object, Vec3 degrees, float duration);
  // One coordinate of the local position.
  zarq::Tween& MoveLocal(SceneObject& object, Axis axis, float value, float duration);
  // One coordinate of the world position.
  zarq::Tween& Move(SceneObject& object, Axis axis, float value, float duration);
  // The world position.
  zarq::Tween& Move(SceneObject& object, Vec3 position, float duration);
  zarq::Tween& ScaleLocal(SceneObject& object, Vec3 scale, float duration);

  // Tweens still moving (or made this frame).
  std::size_t running() const { return tweens_.size(); }

  void Tween(World& world) override;

 private:
  zarq::Tween& Add(SceneObject& object, float duration);
  void Retire(std::unique_ptr<zarq::Tween> tween);

  // Held by pointer: a tween handed out stays where it is while others are added.
  std::vector<std::unique_ptr<zarq::Tween>> tweens_;
  // The tweens of this phase that arrived, and the ones done with, to be made again: a game
  // that tweens as it plays makes no tween on the heap once these have grown.
  std::vector<std::unique_ptr<zarq::Tween>> arrived_;
  std::vector<std::unique_ptr<zarq::Tween>> spare_;
};

// Ease-out-quad or linear, of a time fraction 0..1.
float Eased(Ease ease, float t);

}  // namespace zarq
