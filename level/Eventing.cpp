/*
 * Binds the names used in level data to the members of the action record, so that a designer's
 * switches, values and object references can be loaded into it. Nothing is acted on here:
 * EventingScript holds the filled record and reads it when its event runs. The three includes
 * supply the full types that the header only declares in advance for its references.
 */
#include "level/Eventing.h"

#include "effects/FogFollowScript.h"
#include "player/SliderManager.h"
#include "player/SliderManagerFinish.h"

namespace zarq {

void Eventing::Describe(RecordBuilder<Eventing>& record) {
  // Each string is the name the level data knows a field by, and it stands apart from the member's
  // own name. A member can be renamed freely, but changing a string cuts the field off from data
  // stored under the old one. A field that is absent from the data should keep its meaning at the
  // member's default.
  record.Field("activateObjects", &Eventing::activateObjects)
      .Field("deactivateObjects", &Eventing::deactivateObjects)
      .Field("playAnimators", &Eventing::playAnimators)
      .Field("setAnimatorSpeeds", &Eventing::setAnimatorSpeeds)
      .Field("endStage", &Eventing::endStage)
      .Field("stopPlayer", &Eventing::stopPlayer)
      .Field("fallPlayer", &Eventing::fallPlayer)
      .Field("jumpPlayer", &Eventing::jumpPlayer)
      .Field("slowMotionEffect", &Eventing::slowMotionEffect)
      .Field("endSlowMotionEffect", &Eventing::endSlowMotionEffect)
      .Field("thereInNoiseFalse", &Eventing::thereInNoiseFalse)
      .Field("startx1x2Game", &Eventing::startx1x2Game)
      .Field("releaseX1X2Arrow", &Eventing::releaseX1X2Arrow)
      .Field("startSliding", &Eventing::startSliding)
      .Field("startSlidingFinish", &Eventing::startSlidingFinish)
      .Field("endSliding", &Eventing::endSliding)
      .Field("sliderManager", &Eventing::sliderManager)
      .Field("endSlidingFinish", &Eventing::endSlidingFinish)
      .Field("sliderManagerFinish", &Eventing::sliderManagerFinish)
      .Field("startWalkingOnBridge", &Eventing::startWalkingOnBridge)
      .Field("stopWalkingOnBridge", &Eventing::stopWalkingOnBridge)
      .Field("changeSplineSpeed", &Eventing::changeSplineSpeed)
      .Field("splineSpeed", &Eventing::splineSpeed)
      .Field("changeSplineFollow", &Eventing::changeSplineFollow)
      .Field("followDistance", &Eventing::followDistance)
      .Field("shockPlayer", &Eventing::shockPlayer)
      .Field("crouchPlayer", &Eventing::crouchPlayer)
      .Field("standPlayer", &Eventing::standPlayer)
      .Field("dontShoot", &Eventing::dontShoot)
      .Field("canShoot", &Eventing::canShoot)
      .Field("enterFPSMode", &Eventing::enterFPSMode)
      .Field("exitFPSMode", &Eventing::exitFPSMode)
      .Field("goToPainting", &Eventing::goToPainting)
      .Field("makeFormation", &Eventing::makeFormation)
      .Field("changeFogOffset", &Eventing::changeFogOffset)
      .Field("playerGrabPosition", &Eventing::playerGrabPosition)
      .Field("fogOffset", &Eventing::fogOffset)
      .Field("fogFollowScript", &Eventing::fogFollowScript);
}

}  // namespace zarq
