/*
 * Grows, trims and pulls along a trail of spawned pieces held in `bodyParts`. OnStart empties the
 * list and refills it through AddBodyPart, which appends one piece at the back. Move walks the
 * list from the leader backward and draws each piece toward the one before it; OnFrame doesn't
 * call it.
 */
#include "player/SnakeFollow.h"

#include <glm/geometric.hpp>

#include "engine/animation/SplineFollower.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "player/ConstantRotation.h"

namespace zarq {

void SnakeFollow::Describe(TypeBuilder<SnakeFollow>& type) {
  type.Field("bodyParts", &SnakeFollow::bodyParts)
      .Field("beginSize", &SnakeFollow::beginSize)
      .Field("dollarHolder", &SnakeFollow::dollarHolder)
      .Field("canMove", &SnakeFollow::canMove)
      .Field("dis", &SnakeFollow::dis)
      .Field("curBodyPart", &SnakeFollow::curBodyPart)
      .Field("PrevBodyPart", &SnakeFollow::PrevBodyPart)
      .Operation("AddBodyPart", &SnakeFollow::AddBodyPart)
      .Operation("Move", &SnakeFollow::Move)
      .Operation("DetachBodyPart", &SnakeFollow::DetachBodyPart);
}
ZARQ_REGISTER(SnakeFollow);

void SnakeFollow::OnStart() {
  bodyParts.clear();
  // The leader counts as one: a `beginSize` of 4 spawns 3 pieces, and 1 or less spawns none.
  for (int i = 0; i < beginSize - 1; ++i) AddBodyPart();
  canMove = true;
}

void SnakeFollow::OnFrame() {
  // A developer key: holding Q grows the trail by a piece every frame.
  if (const Input* input = world().FindService<Input>(); input && input->KeyHeld("Q"))
    AddBodyPart();
}

void SnakeFollow::AddBodyPart() {
  SceneObject* piece = world().service<Resources>().Spawn("DollarRoll");
  if (!piece) return;
  if (ConstantRotation* spin = piece->GetComponentInChildren<ConstantRotation>(true))
    spin->rotationSpeed.x = 180.0f;
  if (dollarHolder) piece->SetParent(dollarHolder.get(), true);
  SplineFollower* follower = piece->GetComponent<SplineFollower>();
  // The first piece starts at spline position 0 and takes the holder's rotation. For a later one,
  // `startPosition` is zeroed instead, both on it and on the piece it goes behind.
  if (!bodyParts.empty()) {
    if (SceneObject* last = bodyParts.back().get())
      if (SplineFollower* lastFollower = last->GetComponent<SplineFollower>())
        lastFollower->startPosition = 0.0f;
    if (follower) follower->startPosition = 0.0f;
  } else {
    if (follower) follower->position = 0.0f;
    if (dollarHolder) piece->transform().SetRotation(dollarHolder->transform().rotation());
  }
  bodyParts.emplace_back(piece);
  piece->SetShown(true);
}

void SnakeFollow::Move() {
  // At a 0.02 s frame the blend factor is 0.12.
  const float factor = world().time().deltaTime() * 6.0f;
  SceneObject* ahead = &object();
  for (const Ref<SceneObject>& part : bodyParts) {
    SceneObject* piece = part.get();
    if (!piece) continue;
    curBodyPart = Ref<SceneObject>(piece);
    PrevBodyPart = Ref<SceneObject>(ahead);
    dis = glm::distance(piece->transform().position(), ahead->transform().position());
    piece->transform().localPosition =
        Slerp(piece->transform().localPosition, ahead->transform().localPosition, factor);
    // The next piece follows this one's new position. A missing piece is skipped without changing
    // `ahead`, so the one behind it closes up on the last live piece.
    ahead = piece;
  }
}

void SnakeFollow::DetachBodyPart() {
  // Takes out the second piece, so the front one stays; a trail of one or none is left alone. The
  // spawned object is neither hidden nor destroyed here.
  if (bodyParts.size() > 1) bodyParts.erase(bodyParts.begin() + 1);
}

}  // namespace zarq
