// Picking: the ray from the main camera through the pointer takes the first collider it meets,
// triggers too, behind the screen point wherever it is.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Picking.h"
#include "engine/render/Screen.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// The world is declared first because members are built in declaration order, and both service
// references are filled from it in the initialiser list. The camera keeps its default place and
// direction, and the boxes are put along positive z to lie in front of it.
class PickingTest : public ::testing::Test {
 protected:
  PickingTest() : input_(world_.AddService<Input>()), physics_(world_.AddService<Physics>()) {
    world_.AddService<Screen>(1080, 1920);
    SceneObject& lens = world_.CreateObject("MainCamera");
    lens.tag = "MainCamera";
    camera_ = &lens.AddComponent<Camera>();
  }

  BoxCollider& Box(const char* name, Vec3 at, bool trigger) {
    SceneObject& object = world_.CreateObject(name);
    object.transform().localPosition = at;
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.isTrigger = trigger;
    return box;
  }

  // Projects a world point to the screen, clicks there, then picks. The returned text belongs to
  // the hit object's name, so compare it before that object is destroyed.
  const char* PickAt(Vec3 world) {
    const Vec3 screen = camera_->WorldToScreenPoint(world);
    input_.PointerDown(Vec2(screen.x, screen.y));
    test::RunFrames(world_, 1);
    input_.PointerUp(Vec2(screen.x, screen.y));
    test::RunFrames(world_, 1);
    input_.PointerMove(Vec2(screen.x, screen.y));
    // The pick follows the pointer move with no frame run in between.
    const std::optional<RaycastHit> hit = PickUnderPointer(world_);
    return hit ? hit->collider->object().name.c_str() : "nothing";
  }

  World world_;
  Input& input_;
  Physics& physics_;
  Camera* camera_ = nullptr;
};

TEST_F(PickingTest, TheFirstColliderBehindThePointerTriggersToo) {
  Box("Holder", Vec3(0.0f, 0.0f, 5.0f), true);
  Box("Back", Vec3(0.0f, 0.0f, 8.0f), false);
  Box("Shelf", Vec3(0.0f, 3.0f, 8.0f), false);
  test::RunFrames(world_, 1);
  EXPECT_STREQ(PickAt(Vec3(0.0f, 0.0f, 5.0f)), "Holder");  // the trigger in front wins
  // At z = 5 the ray towards (0, 3, 8) is already at y = 1.875, well above Holder, so it reaches
  // Shelf.
  EXPECT_STREQ(PickAt(Vec3(0.0f, 3.0f, 8.0f)), "Shelf");   // off the screen's centre
  EXPECT_STREQ(PickAt(Vec3(0.0f, -4.0f, 8.0f)), "nothing");
}

TEST_F(PickingTest, NothingWithoutAMainCamera) {
  Box("Holder", Vec3(0.0f, 0.0f, 5.0f), true);
  // Destruction takes effect at the end of a frame, hence the frame before the pick; camera_
  // dangles from then on.
  world_.Destroy(camera_->object());
  test::RunFrames(world_, 1);
  EXPECT_FALSE(PickUnderPointer(world_).has_value());
}

}  // namespace
}  // namespace zarq
