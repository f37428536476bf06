#pragma once
// The large customer at the end of a beauty run. Her set-up bares the hand (no rings, no nail
// looks); the scene's bindings play her idle, upset, happy and lipstick moments, and the run's
// last volume calls her end reaction.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Animator;
class Renderer;
class JewelleryHolder;

class WomanBigController : public Component {
 public:
  Ref<Renderer> skinnedMeshRenderer;
  Ref<Renderer> skinnedMeshRendererEyeLip;
  Ref<JewelleryHolder> jewelleryHolder;
  Ref<GameManager> _gameManager;
  Ref<Animator> _ANIMATOR;
  Ref<SceneObject> hairPosition;
  Ref<SceneObject> earRingPosition;
  Ref<SceneObject> dressPosition;
  Ref<SceneObject> lipsPosition;
  Ref<SceneObject> tattooHandPosition;
  Ref<SceneObject> tattooBellyPosition;
  Ref<SceneObject> tattooLeftChestPosition;
  Ref<SceneObject> tattooRightChestPosition;
  Ref<SceneObject> tattooLeftArmPosition;
  Ref<SceneObject> tattooRightArmPosition;
  Ref<SceneObject> tattooLeftLegPosition;
  std::vector<Ref<SceneObject>> dressPiriltis;
  std::vector<Ref<SceneObject>> hairPiriltis;
  std::vector<Ref<SceneObject>> earRingPiriltis;
  std::vector<Ref<SceneObject>> lipsPiriltis;
  std::vector<Ref<SceneObject>> tattooPiriltis;
  Ref<SceneObject> lipsstickAnimation;
  bool run = false;

  void Setup();
  void EndTrigger();
  void EndIdleTrigger();
  void Upset();
  void Happy();
  void PlayLipstickAnimation();
  Routine StopLipstickAnimationIE();

  static void Describe(TypeBuilder<WomanBigController>& type);

 private:
  static constexpr int kIdleTypes = 2;
  static constexpr int kUpsetTypes = 2;
  static constexpr int kHappyTypes = 17;
  static constexpr float kLipstickSeconds = 1.0f;

  void SetIdleAnimation();
  void SetRandomFloat(const char* parameter, int choices);
  void BareHand();
  // The customer the director knows, whose lipstick object the moments show and hide.
  WomanBigController* registeredCustomer() const;
};

}  // namespace zarq
