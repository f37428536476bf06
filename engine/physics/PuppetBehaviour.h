#pragma once
// What a puppet's character is doing with its ragdoll: held to the animation as a puppet,
// unpinned (limp, falling freely) or getting up (pinned again over the puppet's blend time,
// after which it is a puppet again). It sits on the object of the RagdollPuppet it drives.
#include "engine/content/TypeRegistry.h"

namespace zarq {

enum class PuppetBehaviourState { Puppet, Unpinned, GetUp };
ZARQ_ENUM(PuppetBehaviourState, {"Puppet", 0}, {"Unpinned", 1}, {"GetUp", 2});

class PuppetBehaviour : public Component {
 public:
  PuppetBehaviourState state = PuppetBehaviourState::Puppet;

  void Unpin() { state = PuppetBehaviourState::Unpinned; }
  void GetUp();
  // How firmly it holds the muscles this physics step, 0..1; a get-up that has reached 1 is a
  // puppet again.
  float Hold(float blendTime, float step);

  static void Describe(TypeBuilder<PuppetBehaviour>& type);

 private:
  float hold_ = 1.0f;
};

}  // namespace zarq
