#pragma once
// A developer's test controller: reads the movement axes, and can push the body or walk it
// toward the point under the pointer.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Layers.h"

namespace zarq {

class Animator;
class RigidBody;

class PlayerControllerZarqDevOlten : public Component {
 public:
  float moveSpeed = 10.0f;
  float speed = 0.0f;
  float turnSpeed = 0.0f;
  float lerpValue = 0.0f;
  LayerMask layer;  // what the pointer walks on
  float xInput = 0.0f;
  float zInput = 0.0f;
  Ref<RigidBody> _rigidbody;
  Ref<SceneObject> _mainCamera;
  Ref<Animator> _animator;

  void OnCreated() override;
  void OnFrame() override;
  void Move();
  void Movement();

  static void Describe(TypeBuilder<PlayerControllerZarqDevOlten>& type);
};

}  // namespace zarq
