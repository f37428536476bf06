/*
 * Steers a formation of saucers and checks levels for the parts it needs. OnStart fills two
 * parallel lists, UFOS and UFOSRB, from the children of _UFOSHolder; OnFrame turns the stick into
 * moveDirection and leans the saucers, and OnPhysicsStep carries each body along by that
 * direction. When a saucer leaves, Remove must take it out of both lists before ChangeFollowedUFO
 * picks the next one to follow or ends the stage. The content check walks each level's object tree
 * and reports incomplete runs as errors and competing level ends as warnings.
 */
#include "level/X1X2GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/LevelFiles.h"
#include "level/SmoothUFOFollower.h"
#include "level/Tags.h"
#include "level/UFOCollisionChecker.h"
#include "ui/UIManager.h"

namespace zarq {
namespace {

// The object's own body comes before any in its children, so a saucer may carry its body on itself
// or anywhere below.
RigidBody* FirstBodyIn(SceneObject& object) {
  if (RigidBody* body = object.GetComponent<RigidBody>()) return body;
  for (SceneObject* child : object.children())
    if (RigidBody* body = FirstBodyIn(*child)) return body;
  return nullptr;
}

// What in a level's tree would end it: a multiplier run, and the stage events that start the
// multiplier section with its own level end.
struct LevelEnders {
  bool multiplierRun = false;
  std::vector<std::string> sectionStarts;
};

// Goes through the components one by one, since an object may carry several stage events; each one
// that starts the section adds the object's path, so two on one object list it twice.
void FindEnders(const SceneObject& object, LevelEnders& found) {
  if (object.GetComponent<X1X2GameController>()) found.multiplierRun = true;
  for (const auto& component : object.components())
    if (const auto* event = dynamic_cast<const EventingScript*>(component.get());
        event && event->eventing.startx1x2Game)
      found.sectionStarts.push_back(object.path());
  for (const SceneObject* child : object.children()) FindEnders(*child, found);
}

// The run flies what it finds under its holders: each saucer needs a body to move and a
// checker to count its hit, and the camera holder a follower.
void CheckRun(const std::string& file, const SceneObject& object,
              std::vector<ContentError>& errors) {
  if (const X1X2GameController* run = object.GetComponent<X1X2GameController>()) {
    // Appended: GCC 12's optimiser warns falsely on a short literal put in front of a string.
    std::string where = "\"";
    where += object.path();
    where += "\": the multiplier run ";
    // Each missing part gets an error of its own, so one pass over the level reports them all.
    if (!run->_UFOSHolder)
      errors.push_back({file, "", where + "needs _UFOSHolder, the saucers' parent"});
    if (!run->_stillCamHolder || !run->_stillCamHolder->GetComponent<SmoothUFOFollower>())
      errors.push_back({file, "", where + "needs _stillCamHolder with a SmoothUFOFollower"});
    // The body may sit anywhere in the saucer's tree, as FirstBodyIn finds it there, but the
    // checker has to be on the saucer object itself.
    if (run->_UFOSHolder)
      for (SceneObject* saucer : run->_UFOSHolder->children())
        if (!FirstBodyIn(*saucer) || !saucer->GetComponent<UFOCollisionChecker>())
          errors.push_back({file, "",
                            where + "flies \"" + saucer->path() +
                                "\", which needs a RigidBody and a UFOCollisionChecker"});
  }
  for (const SceneObject* child : object.children()) CheckRun(file, *child, errors);
}

}  // namespace

// A level ends once, so a multiplier run in a level whose stage event also starts the section
// with its own end would be cut short by whichever end comes first.
ZARQ_CONTENT_CHECK(MultiplierRunIsComplete) {
  ForEachLevel(resources, [&](const std::string& file, const SceneObject& root) {
    CheckRun(file, root, errors);
    LevelEnders found;
    FindEnders(root, found);
    // Without a run there is no second end to compete with, so a stage event that starts the
    // section is fine alone.
    if (!found.multiplierRun) return;
    for (const std::string& start : found.sectionStarts)
      resources.ReportWarning(
          {file, "",
           "\"" + start +
               "\" starts the multiplier section with startx1x2Game, which ends the level on "
               "its own, while the level also has a multiplier run (X1X2GameController) that "
               "ends it: the first end wins. Leave startx1x2Game off and show the run's section "
               "with activateObjects."});
  });
}

// Callers test _playerInput first, so this runs on the first push only. The UI and either hint may
// be absent, and a hint already hidden is left alone.
void StartStickInput(GameManager& gameManager) {
  gameManager._playerInput = true;
  if (UIManager* ui = gameManager._gameUIManager.get())
    for (const Ref<SceneObject>& hint : {ui->handPointerMovementDrag, ui->handPointerMovementswipe})
      if (hint && hint->shown()) hint->SetShown(false);
}

void X1X2GameController::Describe(TypeBuilder<X1X2GameController>& type) {
  type.Field("_myTransform", &X1X2GameController::_myTransform)
      .Field("_gameManager", &X1X2GameController::_gameManager)
      .Field("_mainCameraTransform", &X1X2GameController::_mainCameraTransform)
      .Field("_bloodPartickle", &X1X2GameController::_bloodPartickle)
      .Field("_stillCamHolder", &X1X2GameController::_stillCamHolder)
      .Field("_UFOSHolder", &X1X2GameController::_UFOSHolder)
      .Field("UFOS", &X1X2GameController::UFOS)
      .Field("UFOSRB", &X1X2GameController::UFOSRB)
      .Field("moveDirection", &X1X2GameController::moveDirection)
      .Field("stopCharacter", &X1X2GameController::stopCharacter)
      .Field("_magnitude", &X1X2GameController::_magnitude)
      .Field("_h", &X1X2GameController::_h)
      .Field("_v", &X1X2GameController::_v)
      .Field("_direction", &X1X2GameController::_direction)
      .Field("run", &X1X2GameController::run)
      .Field("_smoothUfoFollower", &X1X2GameController::_smoothUfoFollower)
      .Field("order", &X1X2GameController::order)
      .Field("timer", &X1X2GameController::timer)
      .Field("ordered", &X1X2GameController::ordered)
      .Field("rotationDamping", &X1X2GameController::rotationDamping)
      .Field("_dampT", &X1X2GameController::_dampT)
      .Field("AmbientSpeed", &X1X2GameController::AmbientSpeed)
      .Field("RotationSpeed", &X1X2GameController::RotationSpeed)
      .Field("isGoing", &X1X2GameController::isGoing)
      .Operation("ChangeFollowedUFO", &X1X2GameController::ChangeFollowedUFO)
      .Operation("MoveUFOS", &X1X2GameController::MoveUFOS);
}
ZARQ_REGISTER(X1X2GameController);

// OnStart clears the lists but a cleared vector keeps its capacity, so the room reserved here is
// still there when the saucers are added.
void X1X2GameController::PrepareForStage() {
  const std::size_t saucers = _UFOSHolder ? _UFOSHolder->children().size() : 0;
  UFOS.reserve(saucers);
  UFOSRB.reserve(saucers);
  SpawnBlood();
}

void X1X2GameController::SpawnBlood() {
  // Both PrepareForStage and OnStart call this. The test keeps the second call from spawning
  // another, yet lets OnStart try again if the first got nothing.
  if (_bloodPartickle) return;
  if (Resources* resources = world().FindService<Resources>())
    if (SceneObject* blood = resources->Spawn("BloodParticle")) {
      blood->SetShown(false);
      _bloodPartickle = Ref<SceneObject>(blood);
    }
}

// The saucers are moved by the game, never pushed by the physics, until they drop out.
void X1X2GameController::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _mainCameraTransform = Ref<SceneObject>(world().FindWithTag(tags::MainCamera));
  _myTransform = Ref<SceneObject>(&object());
  SpawnBlood();
  // The lists are rebuilt from the holder, so whatever they held before is dropped.
  UFOS.clear();
  UFOSRB.clear();
  if (_UFOSHolder)
    for (SceneObject* saucer : _UFOSHolder->children()) {
      UFOS.emplace_back(saucer);
      RigidBody* body = FirstBodyIn(*saucer);
      // A saucer without a body still gets an entry, because Advance is given UFOS[k] and
      // UFOSRB[k] as a pair and Remove erases both at one index.
      UFOSRB.emplace_back(body);
      if (body) {
        body->isKinematic = true;
        body->interpolate = true;
      }
    }
  if (_stillCamHolder)
    _smoothUfoFollower = Ref<SmoothUFOFollower>(_stillCamHolder->GetComponent<SmoothUFOFollower>());
  order = 1;
}

// The order matters: ReadSteering sets _direction and _magnitude, which the input test,
// moveDirection and the timer use, and Bank comes last because it reads the timer.
void X1X2GameController::OnFrame() {
  if (!run) return;
  if (!ordered) LineUp();
  ReadSteering();
  NoticeFirstInput();
  moveDirection = {_direction.x, _direction.y, 1.0f};
  _direction.z = 1.0f;
  // The timer holds the seconds since the stick was last off centre; the slightest deflection sets
  // it back to zero, even one too small to count as first input.
  if (_magnitude == 0.0f)
    timer += world().time().deltaTime();
  else
    timer = 0.0f;
  Bank();
}

// Runs once, on the first frame with run set. The saucers go on the centre line at z 80, 92, 104
// and so on; an empty entry leaves a gap, since the place comes from the index.
void X1X2GameController::LineUp() {
  ordered = true;
  for (std::size_t k = 0; k < UFOS.size(); ++k)
    if (SceneObject* saucer = UFOS[k].get())
      saucer->transform().SetPosition(
          {0.0f, 0.0f, kFirstSaucerZ + kSaucerSpacing * static_cast<float>(k)});
}

// Right on the stick is the camera's right along the ground, up is the camera's up.
void X1X2GameController::ReadSteering() {
  const Input* input = world().FindService<Input>();
  _h = input ? input->Axis("Horizontal") : 0.0f;
  _v = input ? input->Axis("Vertical") : 0.0f;
  Vec3 forward = kForward;
  Vec3 up = kUp;
  if (_mainCameraTransform) {
    forward = _mainCameraTransform->transform().forward();
    up = glm::normalize(_mainCameraTransform->transform().up());
  }
  // Dropping y takes the camera's pitch out of the steering. A camera looking straight down would
  // leave a zero vector, which cannot be normalised, so kForward stands in.
  forward.y = 0.0f;
  forward = glm::length(forward) > 0.0f ? glm::normalize(forward) : kForward;
  // The camera's right along the ground is (forward.z, 0, -forward.x), and this is right * _h + up
  // * _v. Facing (0, 0, 1), a stick at _h = 1 gives (1, 0, 0); facing (1, 0, 0), it gives (0, 0,
  // -1).
  _direction = {forward.z * _h + up.x * _v, up.y * _v, up.z * _v - forward.x * _h};
  // The length is left squared, so kInputThreshold of 0.1 means a deflection of about 0.32.
  _magnitude = _h * _h + _v * _v;
}

void X1X2GameController::NoticeFirstInput() {
  if (_magnitude <= kInputThreshold || !_gameManager || _gameManager->_playerInput) return;
  StartStickInput(*_gameManager);
}

// The saucers lean into a turn and level out once the stick has rested a while; far out to a
// side they hold the lean they have.
void X1X2GameController::Bank() {
  // With rotationDamping at 6 and 60 frames a second this is 0.1: each frame closes a tenth of the
  // angle still left, so the lean eases in and out.
  const float factor = rotationDamping * world().time().deltaTime();
  const bool resting = timer > kLevelOutAfter;
  for (const Ref<SceneObject>& ref : UFOS) {
    SceneObject* saucer = ref.get();
    if (!saucer) continue;
    Transform& pose = saucer->transform();
    const Vec3 at = pose.position();
    // At x = 3 the goal is a roll of -15 degrees. At x = 6 it would be -30, beyond the limit of
    // 25, so the saucer is skipped below; when resting both goals are 0 and even a saucer that far
    // out levels.
    const float roll = resting ? 0.0f : -kBankPerUnit * at.x;
    const float pitch = resting ? 0.0f : kBankPerUnit * at.y;
    if (std::abs(roll) >= kBankLimit || std::abs(pitch) >= kBankLimit) continue;
    const Vec3 angles = pose.eulerAngles();
    pose.SetEulerAngles(
        {LerpAngle(angles.x, pitch, factor), 0.0f, LerpAngle(angles.z, roll, factor)});
  }
}

void X1X2GameController::OnPhysicsStep() {
  if (!run || stopCharacter) return;
  // Both sizes are tested so that lists of unequal length cannot be read past their end; entries
  // without a saucer or a body are passed over.
  for (std::size_t k = 0; k < UFOS.size() && k < UFOSRB.size(); ++k)
    if (SceneObject* saucer = UFOS[k].get())
      if (RigidBody* body = UFOSRB[k].get()) Advance(*saucer, *body);
}

// A step that would leave the box keeps the saucer where it is across that way.
void X1X2GameController::Advance(SceneObject& saucer, RigidBody& body) const {
  // moveDirection counts as units per physics step here. From x = 8.5 a step of 1 would reach 9.5,
  // past the limit of 9, so x stays 8.5. The side is tested first and holds the height for that
  // step too; a step stopped only by the height still goes sideways. Forward motion goes on in all
  // three cases.
  const Vec3 p = saucer.transform().position();
  const float x = p.x + moveDirection.x;
  const float y = p.y + moveDirection.y;
  if (std::abs(x) >= kSideLimit)
    body.MovePosition({p.x, p.y, p.z + 1.0f});
  else if (std::abs(y) >= kHeightLimit)
    body.MovePosition({x, p.y, p.z + 1.0f});
  else
    body.MovePosition({x, y, p.z + 1.0f});
}

// Matches by address and changes nothing if the saucer is not listed. The order of the others is
// kept, so UFOS.back() stays the one lined up farthest ahead.
void X1X2GameController::Remove(const SceneObject& saucer) {
  for (std::size_t k = 0; k < UFOS.size(); ++k)
    if (UFOS[k].get() == &saucer) {
      UFOS.erase(UFOS.begin() + static_cast<std::ptrdiff_t>(k));
      if (k < UFOSRB.size()) UFOSRB.erase(UFOSRB.begin() + static_cast<std::ptrdiff_t>(k));
      // Erasing has shifted the later entries down, so the loop must not go on with this index.
      return;
    }
}

// Looks only at UFOS, so a dropped saucer still listed could become the camera's target again and
// would keep the stage from ending.
void X1X2GameController::ChangeFollowedUFO() {
  if (UFOS.empty()) {
    if (_gameManager) _gameManager->StageEndNewAfterTime();
    return;
  }
  if (_smoothUfoFollower) _smoothUfoFollower->target = UFOS.back();
}

}  // namespace zarq
