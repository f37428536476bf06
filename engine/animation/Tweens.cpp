#include "engine/animation/Tweens.h"

#include <algorithm>

namespace zarq {

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2.0f - t);
  }
  return t;
}

Tween& Tween::OnComplete(const Component& owner, PooledAction step) {
  owner_ = Ref<const Component>(&owner);
  owned_ = true;
  step_ = std::move(step);
  return *this;
}

bool Tween::Advance(float delta) {
  elapsed_ += delta;
  // Frames that add up to the duration arrive, float rounding or not, as timed waits do.
  const bool arrived = duration_ <= 0.0f || elapsed_ >= Time::DelaySeconds(duration_);
  Write(arrived ? 1.0f : Eased(ease_, static_cast<float>(elapsed_ / duration_)));
  return arrived;
}

void Tween::Write(float eased) {
  Transform& transform = target_->transform();
  switch (kind_) {
    case Kind::LocalRotation:
      transform.localRotation =
          eased >= 1.0f ? toRotation_ : Slerp(fromRotation_, toRotation_, eased);
      return;
    case Kind::LocalAxis:
      transform.localPosition[axis_] = from_[axis_] + (to_[axis_] - from_[axis_]) * eased;
      return;
    case Kind::WorldAxis: {
      Vec3 position = transform.position();
      position[axis_] = from_[axis_] + (to_[axis_] - from_[axis_]) * eased;
      transform.SetPosition(position);
      return;
    }
    case Kind::WorldPosition:
      transform.SetPosition(eased >= 1.0f ? to_ : Lerp(from_, to_, eased));
      return;
    case Kind::LocalScale:
      transform.localScale = eased >= 1.0f ? to_ : Lerp(from_, to_, eased);
      return;
  }
}

namespace {

// Destroyed, or going at the end of this frame, itself or with an ancestor.
bool Gone(const SceneObject* object) {
  if (!object) return true;
  for (; object; object = object->parent())
    if (object->destroyPending()) return true;
  return false;
}

}  // namespace

Tweens::Tweens() {
  // Room for as many as a busy scene runs at once (a cabinet's doors and drawers, the items
  // pulsing in it), so that starting them in play makes nothing on the heap.
  constexpr std::size_t kStock = 64;
  tweens_.reserve(kStock);
  arrived_.reserve(kStock);
  spare_.reserve(kStock);
  for (std::size_t i = 0; i < kStock; ++i) spare_.push_back(std::make_unique<zarq::Tween>());
}

zarq::Tween& Tweens::Add(SceneObject& object, float duration) {
  if (spare_.empty()) {
    tweens_.push_back(std::make_unique<zarq::Tween>());
  } else {
    tweens_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    *tweens_.back() = zarq::Tween();
  }
  zarq::Tween& tween = *tweens_.back();
  tween.target_ = Ref<SceneObject>(&object);
  tween.duration_ = duration;
  return tween;
}

zarq::Tween& Tweens::RotateLocal(SceneObject& object, Vec3 degrees, float duration) {
  zarq::Tween& tween = Add(object, duration);
  tween.kind_ = zarq::Tween::Kind::LocalRotation;
  tween.fromRotation_ = object.transform().localRotation;
  tween.toRotation_ = FromEuler(degrees);
  return tween;
}

zarq::Tween& Tweens::MoveLocal(SceneObject& object, Axis axis, float value, float duration) {
  zarq::Tween& tween = Add(object, duration);
  tween.kind_ = zarq::Tween::Kind::LocalAxis;
  tween.axis_ = static_cast<int>(axis);
  tween.from_ = tween.to_ = object.transform().localPosition;
  tween.to_[tween.axis_] = value;
  return tween;
}

zarq::Tween& Tweens::Move(SceneObject& object, Axis axis, float value, float duration) {
  zarq::Tween& tween = Add(object, duration);
  tween.kind_ = zarq::Tween::Kind::WorldAxis;
  tween.axis_ = static_cast<int>(axis);
  tween.from_ = tween.to_ = object.transform().position();
  tween.to_[tween.axis_] = value;
  return tween;
}

zarq::Tween& Tweens::Move(SceneObject& object, Vec3 position, float duration) {
  zarq::Tween& tween = Add(object, duration);
  tween.kind_ = zarq::Tween::Kind::WorldPosition;
  tween.from_ = object.transform().position();
  tween.to_ = position;
  return tween;
}

zarq::Tween& Tweens::ScaleLocal(SceneObject& object, Vec3 scale, float duration) {
  zarq::Tween& tween = Add(object, duration);
  tween.kind_ = zarq::Tween::Kind::LocalScale;
  tween.from_ = object.transform().localScale;
  tween.to_ = scale;
  return tween;
}

void Tweens::Tween(World& world) {
  const float delta = world.time().deltaTime();
  // Only the tweens made before this phase move now; completion steps may add more.
  const std::size_t count = tweens_.size();
  arrived_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::unique_ptr<zarq::Tween>& tween = tweens_[i];
    if (Gone(tween->target_.get())) {  // ends without its step
      Retire(std::move(tween));
      continue;
    }
    if (tween->Advance(delta))
      arrived_.push_back(std::move(tween));
    else
      tweens_[kept++] = std::move(tween);
  }
  // Keep the ones made during an earlier step of this phase (none yet) and drop the gaps.
  for (std::size_t i = count; i < tweens_.size(); ++i) tweens_[kept++] = std::move(tweens_[i]);
  tweens_.resize(kept);
  // By index: the list stays put while the steps run, as they cannot reach this phase, but a
  // tween is done with only after its step, which may start others.
  for (std::size_t i = 0; i < arrived_.size(); ++i) {
    zarq::Tween& tween = *arrived_[i];
    if (tween.step_ && (!tween.owned_ || tween.owner_)) tween.step_();
    Retire(std::move(arrived_[i]));
  }
  arrived_.clear();
}

void Tweens::Retire(std::unique_ptr<zarq::Tween> tween) {
  // What the step holds goes now, not when the tween is next made.
  tween->step_ = nullptr;
  spare_.push_back(std::move(tween));
}

}  // namespace zarq
