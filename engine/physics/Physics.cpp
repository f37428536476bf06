#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/physics/BoxCollider.h"

namespace zarq {
namespace {

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
  return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}

// Zeroes what the constraints freeze, `first` being the flag of the x axis.
Vec3 Free(Vec3 motion, Freeze constraints, Freeze first) {
  const auto bit = static_cast<unsigned>(first);
  for (int axis = 0; axis < 3; ++axis)
    if (Has(constraints, static_cast<Freeze>(bit << axis))) motion[axis] = 0.0f;
  return motion;
}

// Bit for bit: a kept verdict is sound only for exactly the values it was found with.
// Float by float, as words: the new box is still in registers, and words wider than the floats
// stored would have to wait for the stores.
[[gnu::always_inline]] inline bool SameBox(const AlignedBox& a, const AlignedBox& b) {
  std::uint32_t differ = 0;
  for (int axis = 0; axis < 3; ++axis)
    differ |=
        (std::bit_cast<std::uint32_t>(a.center[axis]) ^
         std::bit_cast<std::uint32_t>(b.center[axis])) |
        (std::bit_cast<std::uint32_t>(a.half[axis]) ^ std::bit_cast<std::uint32_t>(b.half[axis]));
  return differ == 0;
}

bool SameShape(const WorldShape& a, const WorldShape& b) {
  constexpr std::size_t kBegin = offsetof(WorldShape, center);
  constexpr std::size_t kEnd = offsetof(WorldShape, radius) + sizeof(float);
  static_assert(kEnd - kBegin == 19 * sizeof(float), "the placed values are packed floats");
  if (a.kind != b.kind) return false;
  // Word by word, inline: a moved shape differs in its first words (the centre), and a call of
  // memcmp for every collider cost a fifth of a step.
  const char* first = reinterpret_cast<const char*>(&a);
  const char* second = reinterpret_cast<const char*>(&b);
  for (std::size_t at = kBegin; at < kEnd; at += sizeof(std::uint32_t)) {
    std::uint32_t x, y;
    std::memcpy(&x, first + at, sizeof x);
    std::memcpy(&y, second + at, sizeof y);
    if (x != y) return false;
  }
  return true;
}

// Sorts `words` stably by their `width` bits from `from` up, least significant digit first,
// in as few passes of digits up to 11 bits as the width allows. The counts of every digit are
// taken in one read of the words, and a digit alike in every word is skipped.
void RadixSort(std::vector<std::uint64_t>& words, std::vector<std::uint64_t>& scratch, int from,
               int width) {
  constexpr int kMaxDigitBits = 11, kMaxPasses = 3;
  const std::size_t count = words.size();
  if (width <= 0 || count < 2) return;
  const int passes = std::min((width + kMaxDigitBits - 1) / kMaxDigitBits, kMaxPasses);
  const int digitBits = (width + passes - 1) / passes;
  const std::uint64_t mask = (std::uint64_t{1} << digitBits) - 1;
  std::uint32_t starts[kMaxPasses][std::size_t{1} << kMaxDigitBits];
  for (int pass = 0; pass < passes; ++pass) std::fill_n(starts[pass], mask + 1, 0u);
  for (const std::uint64_t word : words)
    for (int pass = 0; pass < passes; ++pass)
      ++starts[pass][(word >> (from + pass * digitBits)) & mask];
  scratch.resize(count);
  for (int pass = 0; pass < passes; ++pass) {
    const int shift = from + pass * digitBits;
    std::uint32_t* const start = starts[pass];
    if (start[(words[0] >> shift) & mask] == count) continue;
    std::uint32_t sum = 0;
    for (std::uint64_t digit = 0; digit <= mask; ++digit) sum += std::exchange(start[digit], sum);
    for (const std::uint64_t word : words) scratch[start[(word >> shift) & mask]++] = word;
    words.swap(scratch);
  }
}

// Orders by key in time linear in the count: a step can find thousands of pairs (a pile of
// collected pick-ups overlaps itself), and a comparison sort of them dominated the step. The
// two collider numbers of a key are packed together first, so that the few thousand numbers of
// a level fit in 32 bits and take two passes. What comes out is the items' places in key
// order, in the low 32 bits of `order`, the items left where they are: the trigger pairs are
// merged straight from their places into the step's list rather than moved into order first.
template <class Item>
void OrderByKey(std::vector<Item>& items, std::vector<std::uint64_t>& order,
                std::vector<std::uint64_t>& orderScratch) {
  std::uint64_t highs = 0, lows = 0;
  for (const Item& item : items) {
    highs |= item.key >> 32;
    lows |= item.key & 0xffffffffu;
  }
  const int lowBits = std::bit_width(lows);
  order.resize(items.size());
  if (items.size() < 64 || lowBits + std::bit_width(highs) > 32 || items.size() > 0xffffffffu) {
    // Few, or numbers that far up (only after a very long session): sorted in place.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.key < b.key; });
    for (std::size_t at = 0; at < items.size(); ++at) order[at] = at;
    return;
  }
  for (std::size_t at = 0; at < items.size(); ++at) {
    const std::uint64_t key = items[at].key;
    order[at] = ((key >> 32) << lowBits | (key & 0xffffffffu)) << 32 | at;
  }
  RadixSort(order, orderScratch, 32, lowBits + std::bit_width(highs));
}

// Sorts by key, through the places of OrderByKey: the items move once, at the end.
template <class Item>
void SortByKey(std::vector<Item>& items, std::vector<Item>& scratch,
               std::vector<std::uint64_t>& order, std::vector<std::uint64_t>& orderScratch) {
  OrderByKey(items, order, orderScratch);
  scratch.resize(items.size());
  for (std::size_t at = 0; at < order.size(); ++at) scratch[at] = items[order[at] & 0xffffffffu];
  items.swap(scratch);
}

// Room for the pairs of a level with hundreds of collected pick-ups piled up (each of a pile
// overlaps all the others), so that its frames do not grow the lists as the pile grows.
constexpr std::size_t kPairRoom = 8192;
// Solid contacts and pushes stay few: solids that do not move never meet each other.
constexpr std::size_t kContactRoom = 1024;

// Every collider on `object` and below it, hidden ones too, without building a list: a body
// joins or leaves while the game plays.
template <class Visit>
void ForEachColliderBelow(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.components())
    if (auto* collider = dynamic_cast<Collider*>(component.get())) visit(*collider);
  for (const SceneObject* child : object.children()) ForEachColliderBelow(*child, visit);
}

}  // namespace

Physics::Physics() {
  for (auto* list : {&pairs_, &fresh_, &found_}) list->reserve(kPairRoom);
  candidates_.reserve(kPairRoom);
  events_.reserve(kPairRoom);
  order_.reserve(kPairRoom);
  orderScratch_.reserve(kPairRoom);
  touches_.reserve(kContactRoom);
  touchScratch_.reserve(kContactRoom);
  pushes_.reserve(kContactRoom);
}

RigidBody* Physics::BodyOf(const Collider& collider) {
  for (const SceneObject* object = &collider.object(); object; object = object->parent())
    for (const auto& component : object->components())
      if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && !body->beingDestroyed())
        return body;
  return nullptr;
}

void Physics::MakeRoom(const World& world) {
  // Colliders join when first shown, and a level's stages are all made, hidden, when it loads:
  // room for every collider the World holds now spares a stage's first showing, mid-game, from
  // growing the lists.
  std::size_t colliders = 0;
  for (const SceneObject* root : world.roots())
    ForEachColliderBelow(*root, [&colliders](const Collider&) { ++colliders; });
  const std::size_t room = std::max(colliders, 2 * proxies_.size()) + 16;
  proxies_.reserve(room);
  shapes_.reserve(room);
  boxes_.reserve(room);
  roles_.reserve(room);
  aligned_.reserve(room);
  changed_.reserve(room);
  steady_.reserve(room);
  before_.reserve(room);
  groups_.reserve(room);
  broadphase_.Reserve(room);
}

void Physics::Join(Collider& collider) {
  if (collider.registration_.proxy >= 0) return;
  if (proxies_.size() == proxies_.capacity()) MakeRoom(collider.world());
  collider.registration_.proxy = static_cast<std::int32_t>(proxies_.size());
  Link(collider, BodyOf(collider));
  broadphase_.Added(static_cast<std::uint32_t>(proxies_.size()));
  proxies_.push_back({&collider, &collider.object(), nextNumber_++});
  shapes_.emplace_back();
  boxes_.emplace_back();
  roles_.push_back(kRoleNone);
  aligned_.push_back(0);
  changed_.push_back(1);
  steady_.push_back(0);
  before_.emplace_back();
  groups_.push_back(nullptr);
}

void Physics::Join(RigidBody& body) {
  if (body.pending_.index >= 0) return;
  body.pending_.index = static_cast<std::int32_t>(bodies_.size());
  bodies_.push_back(&body);
  // Colliders below it that joined first move with it from now on.
  ForEachColliderBelow(body.object(), [this](Collider& collider) {
    if (collider.registration_.proxy >= 0) Link(collider, BodyOf(collider));
  });
}

void Physics::Forget(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component))
    Leave(*collider);
  else if (auto* body = dynamic_cast<RigidBody*>(&component))
    Leave(*body);
}

void Physics::Leave(Collider& collider) {
  const std::int32_t proxy = collider.registration_.proxy;
  if (proxy < 0) return;
  for (Event& event : events_)
    if (event.low == &collider || event.high == &collider) event.gone = true;
  const std::size_t from = events_.size();
  for (const Pair& pair : pairs_) {
    if (pair.low != &collider && pair.high != &collider) continue;
    // A pair whose "entered" never went out ends unannounced.
    const bool announced = std::none_of(events_.begin(), events_.end(), [&](const Event& event) {
      return event.kind == EventKind::Entered && !event.started && event.low == pair.low &&
             event.high == pair.high;
    });
    if (announced) events_.push_back({EventKind::Left, false, false, pair.low, pair.high});
  }
  std::erase_if(pairs_,
                [&](const Pair& pair) { return pair.low == &collider || pair.high == &collider; });

  const auto last = static_cast<std::int32_t>(proxies_.size()) - 1;
  broadphase_.Removed(static_cast<std::uint32_t>(proxy), static_cast<std::uint32_t>(last));
  if (proxy != last) {
    proxies_[proxy] = proxies_[last];
    shapes_[proxy] = shapes_[last];
    boxes_[proxy] = boxes_[last];
    roles_[proxy] = roles_[last];
    aligned_[proxy] = aligned_[last];
    changed_[proxy] = changed_[last];
    steady_[proxy] = steady_[last];
    before_[proxy] = before_[last];
    groups_[proxy] = groups_[last];
    proxies_[proxy].collider->registration_.proxy = proxy;
    const auto moved = static_cast<std::uint32_t>(last), to = static_cast<std::uint32_t>(proxy);
    for (Pair& pair : pairs_) {
      if (pair.lowProxy == moved) pair.lowProxy = to;
      if (pair.highProxy == moved) pair.highProxy = to;
    }
  }
  proxies_.pop_back();
  shapes_.pop_back();
  boxes_.pop_back();
  roles_.pop_back();
  aligned_.pop_back();
  changed_.pop_back();
  steady_.pop_back();
  before_.pop_back();
  groups_.pop_back();
  collider.registration_.proxy = -1;
  Link(collider, nullptr);

  // Now, while the collider is still there to be named.
  if (events_.size() > from) Deliver(from);
}

void Physics::Leave(RigidBody& body) {
  if (const std::int32_t index = body.pending_.index; index >= 0) {
    bodies_[index] = bodies_.back();
    bodies_[index]->pending_.index = index;
    bodies_.pop_back();
    body.pending_.index = -1;
  }
  // Its colliders are nearly always below it; the rest only if one was moved elsewhere.
  if (body.pending_.linked > 0)
    ForEachColliderBelow(body.object(), [this, &body](Collider& collider) {
      if (collider.registration_.body == &body) Link(collider, BodyOf(collider));
    });
  if (body.pending_.linked > 0)
    for (const Proxy& proxy : proxies_)
      if (proxy.collider->registration_.body == &body)
        Link(*proxy.collider, BodyOf(*proxy.collider));
}

void Physics::Link(Collider& collider, RigidBody* body) {
  RigidBody*& linked = collider.registration_.body;
  if (linked) --linked->pending_.linked;
  linked = body;
  if (linked) ++linked->pending_.linked;
}

void Physics::PhysicsStep(World& world) {
  MoveBodies(world.time().fixedDeltaTime());
  PlaceColliders();
  TestPairs();
  PushOut();
  CollectEvents();
  Deliver(0);
}

void Physics::MoveBodies(float step) {
  for (RigidBody* body : bodies_) {
    RigidBody::Pending& pending = body->pending_;
    if (!body->isActive()) continue;
    Transform& transform = body->transform();
    if (!body->isKinematic) {
      const Vec3 acceleration = pending.acceleration + (body->useGravity ? gravity : Vec3(0.0f));
      body->velocity =
          Free((body->velocity + acceleration * step) * std::max(0.0f, 1.0f - body->drag * step),
               body->constraints, Freeze::PositionX);
      body->angularVelocity =
          Free(body->angularVelocity * std::max(0.0f, 1.0f - body->angularDrag * step),
               body->constraints, Freeze::RotationX);
      if (!pending.moves && body->velocity != Vec3(0.0f))
        transform.SetPosition(transform.position() + body->velocity * step);
      const float speed = glm::length(body->angularVelocity);
      if (!pending.turns && speed > 0.0f)
        transform.SetRotation(AngleAxis(speed * step, body->angularVelocity / speed) *
                              transform.rotation());
    }
    if (pending.moves) transform.SetPosition(pending.position);
    if (pending.turns) transform.SetRotation(pending.rotation);
    pending.acceleration = Vec3(0.0f);
    pending.moves = pending.turns = false;
  }
}

namespace {

bool Unturned(const Quat& rotation) {
  // Four lanes at once, one branch on the whole answer. Equal as floats: -0 is unturned too.
  using Float4 = broadphase::Float4;
  static_assert(sizeof(Quat) == sizeof(Float4), "x, y, z, w, as floats");
  Float4 lanes;
  std::memcpy(&lanes, &rotation, sizeof lanes);
  const broadphase::Int4 same = lanes == Float4{0.0f, 0.0f, 0.0f, 1.0f};
  std::uint64_t halves[2];
  std::memcpy(halves, &same, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

// Without a branch on each sign, as the placing loop needs it.
Vec3 Magnitude(Vec3 v) {
  return Vec3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

using Float4 = broadphase::Float4;
using Int4 = broadphase::Int4;

Float4 Lanes(const Vec3& v) {
  return Float4{v.x, v.y, v.z, 0.0f};
}

// The placing loop's box, four lanes at once: the same values, bit for bit, as AlignedBoxOf's.
struct BoxLanes {
  Float4 center;
  Float4 half;
};

[[gnu::always_inline]] inline BoxLanes BoxLanesOf(const BoxCollider& box,
                                                  const Transform& transform) {
  constexpr Int4 kMagnitude{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
  const Float4 scale = Lanes(transform.localScale);
  const Float4 size =
      std::bit_cast<Float4>(std::bit_cast<Int4>(scale * Lanes(box.size)) & kMagnitude);
  return {Lanes(transform.localPosition) + scale * Lanes(box.center),
          size * Float4{0.5f, 0.5f, 0.5f, 0.5f}};
}

// Keeps a box's lanes as its centre and half size, and tells whether they moved.
// A moved box's last place goes to `before`.
[[gnu::always_inline]] inline bool Keep(const BoxLanes& box, AlignedBox& kept, AlignedBox& before,
                                        std::uint8_t& aligned) {
  const Int4 differ = (std::bit_cast<Int4>(box.center) ^ std::bit_cast<Int4>(Lanes(kept.center))) |
                      (std::bit_cast<Int4>(box.half) ^ std::bit_cast<Int4>(Lanes(kept.half)));
  std::uint64_t halves[2];
  std::memcpy(halves, &differ, sizeof halves);
  const bool moved = !aligned || (halves[0] | halves[1]) != 0;
  if (moved) {
    if (aligned) before = kept;
    kept = AlignedBox{Vec3(box.center[0], box.center[1], box.center[2]),
                      Vec3(box.half[0], box.half[1], box.half[2])};
    aligned = 1;
  }
  return moved;
}

AlignedBox AlignedBoxOf(const BoxCollider& box, Vec3 position, Vec3 scale) {
  return AlignedBox{position + scale * box.center, Magnitude(scale * box.size) * 0.5f};
}

// Keeps an unturned box's centre and half size, and tells whether they moved: the bounds
// follow from them, so a still one writes nothing, and the pair search keeps what it was last
// told.
[[gnu::always_inline]] inline bool Keep(const AlignedBox& box, AlignedBox& kept, AlignedBox& before,
                                        std::uint8_t& aligned) {
  const bool moved = !aligned || !SameBox(box, kept);
  if (moved) {
    if (aligned) before = kept;
    kept = box;
    aligned = 1;
  }
  return moved;
}

}  // namespace

bool Physics::PlaceShape(std::uint32_t proxy, const Collider& collider, const Pose& pose,
                         Bounds& bounds) {
  if (collider.kind() == ShapeKind::Box && Unturned(pose.rotation)) {
    const AlignedBox box =
        AlignedBoxOf(static_cast<const BoxCollider&>(collider), pose.position, pose.scale);
    bounds = box.bounds();
    return Keep(box, boxes_[proxy], before_[proxy], aligned_[proxy]);
  }
  const WorldShape shape = collider.worldShape(pose);
  const bool moved = aligned_[proxy] || !SameShape(shape, shapes_[proxy]);
  if (moved) {
    shapes_[proxy] = shape;
    aligned_[proxy] = 0;
    bounds = BoundsOf(shape);
  }
  return moved;
}

void Physics::PlaceColliders() {
  // The colliders and their objects are all over the heap: fetch a few ahead.
  constexpr std::size_t kAhead = 16;
  const std::size_t count = proxies_.size();
  // In locals: every byte stored below might otherwise be any member, each read again for
  // every collider.
  const Proxy* const proxies = proxies_.data();
  AlignedBox* const boxes = boxes_.data();
  std::uint8_t* const roles = roles_.data();
  std::uint8_t* const aligned = aligned_.data();
  std::uint8_t* const changed = changed_.data();
  const void** const groups = groups_.data();
  std::uint8_t* const steady = steady_.data();
  AlignedBox* const before = before_.data();
  Broadphase::Batch search(broadphase_);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(proxies[i + 2 * kAhead].collider);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (i + kAhead < count) {
      search.Prefetch(static_cast<std::uint32_t>(i + kAhead));
      const Transform& ahead = proxies[i + kAhead].object->transform();
      __builtin_prefetch(&ahead.localPosition);
      __builtin_prefetch(&ahead.localScale);
    }
    const auto proxy = static_cast<std::uint32_t>(i);
    const Collider& collider = *proxies[i].collider;
    if (!collider.isActive()) {
      steady[i] = 0;
      changed[i] = roles[i] != kRoleNone;
      if (changed[i]) search.SetRole(proxy, kRoleNone);
      roles[i] = kRoleNone;
      continue;
    }
    const SceneObject& object = *proxies[i].object;
    const bool wasAligned = aligned[i];
    const RigidBody* body = collider.registration_.body;
    const bool moving = body && body->isActive() && !body->isKinematic;
    const std::uint8_t role = collider.isTrigger ? kRoleTrigger
                              : moving           ? kRoleMovingSolid
                                                 : kRoleStillSolid;
    // Top-level unturned boxes are most of a scene; they take the short way, read straight
    // from their transform rather than through a pose in memory.
    const Transform& transform = object.transform();
    bool moved;
    if (!object.parent() && collider.kind() == ShapeKind::Box &&
        Unturned(transform.localRotation)) {
      // The bounds go from the new box, not read back from the one just stored, which would
      // wait for the store.
      const BoxLanes box = BoxLanesOf(static_cast<const BoxCollider&>(collider), transform);
      moved = Keep(box, boxes[i], before[i], aligned[i]);
      if (moved) search.PlaceBox(proxy, box.center, box.half, role);
    } else {
      const bool topLevelBox = !object.parent() && collider.kind() == ShapeKind::Box;
      Bounds bounds;
      moved = PlaceShape(
          proxy, collider,
          topLevelBox ? Pose{transform.localPosition, transform.localRotation, transform.localScale}
                      : WorldPose(object),
          bounds);
      if (moved) search.Place(proxy, bounds, role);
    }
    if (!moved && role != roles[i]) search.SetRole(proxy, role);
    const void* group = body ? static_cast<const void*>(body) : &object;
    changed[i] = role != roles[i] || group != groups[i] || moved;
    steady[i] = wasAligned && aligned[i] && role == roles[i] && group == groups[i];
    roles[i] = role;
    groups[i] = group;
  }
}

void Physics::TestPairs() {
  broadphase_.FindPairs(candidates_);
  fresh_.clear();
  touches_.clear();
  for (const auto [first, second] : candidates_) {
    if (groups_[first] == groups_[second]) continue;
    const bool trigger = (roles_[first] | roles_[second]) & kRoleTrigger;
    // Kept from the last step's list below.
    if (trigger && !changed_[first] && !changed_[second]) continue;
    // Two steady boxes are in last step's list exactly when they overlapped where they were
    // (the test is a function of the two boxes, and the search returned every pair whose bounds
    // met): those are tested again there, in place, and need no sorting.
    if (trigger && steady_[first] && steady_[second] &&
        OverlapAligned(BoxBefore(first), BoxBefore(second)))
      continue;
    const std::uint64_t key = KeyOf(proxies_[first].number, proxies_[second].number);
    if (trigger) {
      // Unturned boxes, most of a pile, inline; the rest by shape.
      const bool overlap = aligned_[first] && aligned_[second]
                               ? OverlapAligned(boxes_[first], boxes_[second])
                               : Overlaps(first, second, nullptr);
      if (!overlap) continue;
      if (proxies_[first].number < proxies_[second].number)
        fresh_.push_back({key, proxies_[first].collider, proxies_[second].collider, first, second});
      else
        fresh_.push_back({key, proxies_[second].collider, proxies_[first].collider, second, first});
    } else {
      Contact contact;
      if (Overlaps(first, second, &contact)) touches_.push_back({key, first, second, contact});
    }
  }
  SortByKey(touches_, touchScratch_, order_, orderScratch_);
  // Only the pairs with a moved side need ordering; the kept ones are in order already.
  OrderByKey(fresh_, order_, orderScratch_);
}

WorldShape Physics::ShapeOf(std::uint32_t proxy) const {
  if (!aligned_[proxy]) return shapes_[proxy];
  WorldShape shape;
  shape.center = boxes_[proxy].center;
  shape.half = boxes_[proxy].half;
  return shape;
}

bool Physics::Overlaps(std::uint32_t first, std::uint32_t second, Contact* contact) const {
  const bool alignedFirst = aligned_[first], alignedSecond = aligned_[second];
  if (alignedFirst && alignedSecond)
    return contact ? OverlapAligned(boxes_[first], boxes_[second], contact)
                   : OverlapAligned(boxes_[first], boxes_[second]);
  // Turned boxes gathered on a keeper pair up by the thousand: read in place, not copied.
  if (!alignedFirst && !alignedSecond) return Overlap(shapes_[first], shapes_[second], contact);
  return Overlap(ShapeOf(first), ShapeOf(second), contact);
}

RigidBody* Physics::MovingBody(std::uint32_t proxy) const {
  return roles_[proxy] == kRoleMovingSolid ? proxies_[proxy].collider->registration_.body : nullptr;
}

void Physics::PushOut() {
  pushes_.clear();
  auto push = [&](RigidBody& body, Vec3 normal, float distance) {
    if (body.pending_.push < 0) {
      body.pending_.push = static_cast<std::int32_t>(pushes_.size());
      pushes_.push_back({&body, Vec3(0.0f), Vec3(0.0f)});
    }
    Push& slot = pushes_[body.pending_.push];
    slot.up = glm::max(slot.up, normal * distance);
    slot.down = glm::min(slot.down, normal * distance);
    const float inward = glm::dot(body.velocity, normal);
    if (inward < 0.0f) body.velocity -= inward * normal;
  };
  for (const Touch& touch : touches_) {
    RigidBody* first = MovingBody(touch.first);
    RigidBody* second = MovingBody(touch.second);
    const float share = first && second ? 0.5f : 1.0f;
    if (first) push(*first, touch.contact.normal, touch.contact.depth * share);
    if (second) push(*second, -touch.contact.normal, touch.contact.depth * share);
  }
  for (const Push& slot : pushes_) {
    RigidBody& body = *slot.body;
    body.pending_.push = -1;
    const Vec3 move = Free(slot.up + slot.down, body.constraints, Freeze::PositionX);
    if (move != Vec3(0.0f)) body.transform().SetPosition(body.transform().position() + move);
  }
}

void Physics::CollectEvents() {
  // Last step's list and this step's re-tested and new pairs, both by key, merged into this
  // step's list and its events at once.
  auto event = [this](EventKind kind, const Pair& pair) {
    events_.push_back({kind, false, false, pair.low, pair.high});
  };
  auto take = [&](const Pair& pair, EventKind kind) {
    found_.push_back(pair);
    event(kind, pair);
  };
  found_.clear();
  const std::uint64_t* next = order_.data();
  const std::uint64_t* const end = next + order_.size();
  auto fresh = [&]() -> const Pair& { return fresh_[*next & 0xffffffffu]; };
  for (const Pair& pair : pairs_) {
    for (; next != end && fresh().key < pair.key; ++next) take(fresh(), EventKind::Entered);
    const std::uint32_t low = pair.lowProxy, high = pair.highProxy;
    const bool kept = (!changed_[low] && !changed_[high]) ||
                      (steady_[low] && steady_[high] && OverlapAligned(boxes_[low], boxes_[high]));
    if (kept) {
      take(pair, EventKind::Stays);
    } else if (next != end && fresh().key == pair.key) {
      take(fresh(), EventKind::Stays);
      ++next;
    } else {
      event(EventKind::Left, pair);
    }
  }
  for (; next != end; ++next) take(fresh(), EventKind::Entered);
  pairs_.swap(found_);
}

void Physics::Deliver(std::size_t from) {
  ++delivering_;
  // By index: hooks that destroy colliders at once add events of their own.
  for (std::size_t e = from; e < events_.size(); ++e) {
    if (events_[e].started || events_[e].gone) continue;
    events_[e].started = true;
    if (events_[e].kind == EventKind::Stays && !HearsStays(*events_[e].low) &&
        !HearsStays(*events_[e].high))
      continue;
    Send(e, *events_[e].low, *events_[e].high);
    if (!events_[e].gone) Send(e, *events_[e].high, *events_[e].low);
  }
  if (--delivering_ == 0) events_.clear();
}

void Physics::Send(std::size_t event, Collider& self, Collider& other) {
  SceneObject& own = self.object();
  SendToObject(event, own, other);
  if (events_[event].gone) return;
  RigidBody* body = self.registration_.body;
  if (body && &body->object() != &own) SendToObject(event, body->object(), other);
}

bool Physics::HearsStays(const Collider& collider) {
  const RigidBody* body = collider.registration_.body;
  return collider.object().hearsTriggerStays() || (body && body->object().hearsTriggerStays());
}

void Physics::SendToObject(std::size_t event, SceneObject& object, Collider& other) {
  // By index, checking before each hook: one may add components, or destroy the colliders.
  for (std::size_t k = 0; !events_[event].gone && k < object.components().size(); ++k) {
    Component& component = *object.components()[k];
    if (!component.isActive() || component.beingDestroyed()) continue;
    switch (events_[event].kind) {
      case EventKind::Entered:
        component.OnTriggerEntered(other);
        break;
      case EventKind::Stays:
        if (component.type().hooks & kHookTriggerStays) component.OnTriggerStays(other);
        break;
      case EventKind::Left:
        component.OnTriggerLeft(other);
        break;
    }
  }
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
  const Vec3 unit = direction / length;
  std::optional<RaycastHit> nearest;
  std::uint32_t nearestNumber = 0;
  float reach = maxDistance;
  for (const Proxy& proxy : proxies_) {
    const Collider& collider = *proxy.collider;
    if (!collider.isActive() || (collider.isTrigger && !hitTriggers) ||
        !(layerMask & Layers::Bit(collider.object().layer)))
      continue;
    RayEntry entry;
    if (!RayEnters(collider.worldShape(), origin, unit, reach, entry)) continue;
    if (nearest && (entry.distance > nearest->distance ||
                    (entry.distance == nearest->distance && proxy.number > nearestNumber)))
      continue;
    nearest =
        RaycastHit{proxy.collider, origin + unit * entry.distance, entry.normal, entry.distance};
    nearestNumber = proxy.number;
    reach = entry.distance;
  }
  return nearest;
}

}  // namespace zarq
