#pragma once
// Wardrobe level 2: its confetti, and the jeans and t-shirt piles that slide forward when the
// player picks them.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class VirtualCamera;

class L2Controller : public Component {
 public:
  Ref<SceneObject> jeanFrontMovePoint;
  Ref<SceneObject> jeanBackMovepoint;  // kept for the level designer
  Ref<SceneObject> JeanParent;
  Ref<SceneObject> l2Confetti;
  Ref<SceneObject> tshirtFrontMovePoint;
  Ref<SceneObject> tshirtBackMovepoint;  // kept for the level designer
  // Set by the selection of a t-shirt: the pile the tapped one lies in.
  Ref<SceneObject> tshirtParent;
  bool jeanbool = false;
  bool tshirtbool = false;
  bool shoesbool = false;        // kept for the level designer
  Ref<VirtualCamera> activeCam;  // kept for the level designer

  // The jeans pile moves to its front point; each arrival flips `jeanbool`.
  void JeanMove();
  // The t-shirt pile moves to its front point, linearly the first time; each arrival flips
  // `tshirtbool`.
  void YellowTshirt();
  void SuccesLevel();
  static void Describe(TypeBuilder<L2Controller>& type);
};

}  // namespace zarq
