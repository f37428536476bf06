#pragma once
// The physics service: rigid bodies, colliders, trigger events and ray casts.
//
// Each physics step, after the components' physics-step hooks:
//   1. Bodies move, in the order they joined (see RigidBody.h): pending moves, then
//      velocity, gravity and forces for the non-kinematic ones.
//   2. Every collider is placed where its object's transform now puts it.
//   3. Overlapping pairs are found: the colliders' bounds by columns of the ground plane (see
//      PhysicsBroadphase.h), then the exact shapes. Touching is not overlapping.
//   4. Non-kinematic bodies are pushed out of the solid colliders their solid colliders sink
//      into, along the shortest way out, and lose the part of their velocity that points in.
//      That is all the solid response there is: no bounce, friction, spin or stacking solver;
//      two moving bodies share the push; kinematic bodies and colliders without a body are
//      never pushed.
//      The trigger tests of this step saw the poses before the push.
//   5. Trigger events are collected for every pair with at least one trigger, then delivered.
//
// Which colliders take part: those that are active (enabled, object shown in the hierarchy)
// at the step, in a World that had this service before they were first shown. Two colliders
// of one rigid body (a body moves the colliders on its object and on descendants without a
// body of their own), or two on one object, never pair up.
//
// Events. A pair is "entered" on the first step it overlaps, "stays" on every later step it
// still does, and is "left" on the first step it does not: the shapes came apart, or either
// collider was disabled, its object hidden, or it stopped being a trigger (with no trigger
// left in the pair). A collider destroyed mid-overlap ends its pairs when it goes, at the end
// of the frame: the other side receives "left" at once, during the destruction, while the
// destroyed collider can still be looked at. Only components active at delivery receive
// events: a hidden or destroyed object's own receive nothing, while the rest of an object
// whose collider alone was disabled or destroyed hears the "left" too.
//
// Order. Colliders are numbered as they join the service (when first shown: creation order).
// The events of a step come pair by pair, ordered by the pair's lower number and then its
// higher; each event goes first to the side of the lower-numbered collider, then the other.
// A side is the components of the collider's object, in their order, then those of its
// body's object when the body is on an ancestor. Each receives the other collider.
//
// Hooks may do anything during delivery. The events of a step are all collected first, so
// hiding, disabling, moving or enabling colliders changes what the next step finds, not what
// this step delivers; a component made inactive by an earlier hook receives no later event;
// and no event is delivered, or continued, once one of its two colliders has been destroyed
// (a pair whose "entered" had not gone out by then ends without a "left").
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBroadphase.h"
#include "engine/physics/RigidBody.h"

namespace zarq {

class BoxCollider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

class Physics final : public Service {
 public:
  Physics();

  Vec3 gravity{0.0f, -9.81f, 0.0f};

  // The nearest collider a ray enters within `maxDistance`: active colliders on a layer of
  // `layerMask`, triggers too unless `hitTriggers` is false, placed where their transforms are
  // now. A ray that starts inside a collider does not hit that one. On equal distances the
  // collider that joined first wins. A zero direction hits nothing.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kDefaultRaycastLayers,
                                    bool hitTriggers = true) const;

  // How many trigger pairs overlapped at the last step.
  std::size_t triggerPairCount() const { return pairs_.size(); }
  std::size_t colliderCount() const { return proxies_.size(); }

  void PhysicsStep(World& world) override;
  void Forget(Component& component) override;

  // The body a collider moves with, looked up now (see Collider::attachedBody).
  static RigidBody* BodyOf(const Collider& collider);

 private:
  friend class Collider;
  friend class RigidBody;

  enum class EventKind : std::uint8_t { Entered, Stays, Left };

  // The collider's object is kept beside it, so that placing reads the collider and its pose
  // at once rather than one after the other.
  struct Proxy {
    Collider* collider;
    const SceneObject* object;
    std::uint32_t number;
  };
  // A trigger pair; `low` is the collider with the lower number, at proxy `lowProxy`.
  struct Pair {
    std::uint64_t key;
    Collider* low;
    Collider* high;
    std::uint32_t lowProxy;
    std::uint32_t highProxy;
  };
  struct Event {
    EventKind kind;
    bool started;
    bool gone;  // one of its colliders was destroyed
    Collider* low;
    Collider* high;
  };
  struct Touch {
    std::uint64_t key;
    std::uint32_t first;
    std::uint32_t second;
    Contact contact;  // moves `first` out of `second`
  };
  struct Push {
    RigidBody* body;
    Vec3 up;    // the largest push along each axis, and
    Vec3 down;  // the most negative: two floors under one body lift it once
  };

  void MakeRoom(const World& world);
  void Join(Collider& collider);
  void Join(RigidBody& body);
  void MoveBodies(float step);
  void PlaceColliders();
  // Places proxy `proxy` by a pose, the way of all but the top-level unturned boxes: keeps
  // its shape, and tells whether that differs from the step before, with its bounds if so.
  bool PlaceShape(std::uint32_t proxy, const Collider& collider, const Pose& pose, Bounds& bounds);
  void TestPairs();
  void PushOut();
  void CollectEvents();
  void Deliver(std::size_t from);
  void Send(std::size_t event, Collider& self, Collider& other);
  void SendToObject(std::size_t event, SceneObject& object, Collider& other);
  static bool HearsStays(const Collider& collider);
  void Leave(Collider& collider);
  void Leave(RigidBody& body);
  void Link(Collider& collider, RigidBody* body);
  RigidBody* MovingBody(std::uint32_t proxy) const;
  WorldShape ShapeOf(std::uint32_t proxy) const;
  bool Overlaps(std::uint32_t first, std::uint32_t second, Contact* contact) const;
  const AlignedBox& BoxBefore(std::uint32_t proxy) const {
    return changed_[proxy] ? before_[proxy] : boxes_[proxy];
  }

  std::uint32_t nextNumber_ = 1;
  // By proxy, what the last placing found. A trigger pair whose two sides kept their shape,
  // role and group since the step before keeps that step's verdict: the shape test is a pure
  // function of the two placed shapes, and the pair search returns every pair whose bounds
  // meet, so such a pair was tested then with the same values.
  std::vector<Proxy> proxies_;
  std::vector<WorldShape> shapes_;  // of the others
  std::vector<AlignedBox> boxes_;   // of the unturned boxes
  std::vector<std::uint8_t> roles_;
  std::vector<std::uint8_t> aligned_;  // an unturned box: its bounds are its shape
  std::vector<std::uint8_t> changed_;  // shape, role or group differ from the step before
  // An unturned box at this step and the one before, in the same role and group: its pairs'
  // verdicts at the step before can be worked out again from `before_` (where a moved one was;
  // an unmoved one is where it is), so that a pile moving along keeps its pairs in place in the
  // list rather than finding and sorting them afresh.
  std::vector<std::uint8_t> steady_;
  std::vector<AlignedBox> before_;
  std::vector<const void*> groups_;  // pairs within a group are skipped
  std::vector<RigidBody*> bodies_;

  Broadphase broadphase_;
  std::vector<ProxyPair> candidates_;
  std::vector<Pair> pairs_;  // the trigger pairs overlapping since the last step, by key
  // This step's overlapping pairs with a changed side that are not tested again in last step's
  // list, in the order the search found them; `order_` gives their key order.
  std::vector<Pair> fresh_;
  std::vector<Pair> found_;  // this step's list, being made
  std::vector<Touch> touches_;
  std::vector<Touch> touchScratch_;
  std::vector<std::uint64_t> order_, orderScratch_;  // for sorting either by key
  std::vector<Push> pushes_;
  std::vector<Event> events_;
  int delivering_ = 0;
};

}  // namespace zarq
