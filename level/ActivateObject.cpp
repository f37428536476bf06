/*
 * Hides a list of objects when the component is created and shows them again on ActivateObjects,
 * which is also registered as an operation under that name.
 */
#include "level/ActivateObject.h"

#include "engine/animation/Animator.h"

namespace zarq {

void ActivateObject::Describe(TypeBuilder<ActivateObject>& type) {
  type.Field("objects", &ActivateObject::objects)
      .Field("animator", &ActivateObject::animator)
      .Operation("ActivateObjects", &ActivateObject::ActivateObjects);
}
ZARQ_REGISTER(ActivateObject);

void ActivateObject::OnCreated() {
  // An unset entry is skipped and the rest are still hidden.
  for (const Ref<SceneObject>& shown : objects)
    if (shown) shown->SetShown(false);
}

void ActivateObject::ActivateObjects() {
  for (const Ref<SceneObject>& shown : objects)
    if (shown) shown->SetShown(true);
  if (animator) animator->SetTrigger("anim");
}

}  // namespace zarq
