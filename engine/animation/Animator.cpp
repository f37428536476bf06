/*
 * Runs a small state machine for each animated object: an advance checks the transitions, moves
 * the state's time on and fires the events it passes. Animation keeps the list of enabled
 * animators and goes over it twice per step, advancing them first and posing them second.
 * Parameters are the input: setters change them, and the next advance tests them. Events call
 * operations on the object's components, and such a call may switch the state in the middle of an
 * advance, which is why the state's name is compared again afterwards.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace zarq {

void AnimatorParameter::Describe(RecordBuilder<AnimatorParameter>& record) {
  record.Field("name", &AnimatorParameter::name)
      .Field("value", &AnimatorParameter::value)
      .Field("flag", &AnimatorParameter::flag);
}

void ClipOverride::Describe(RecordBuilder<ClipOverride>& record) {
  record.Field("clip", &ClipOverride::clip).Field("replacement", &ClipOverride::replacement);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Field("state", &Animator::state)
      .Field("stateTime", &Animator::stateTime)
      .Field("parameters", &Animator::parameters)
      .Field("clip", &Animator::clip)
      .Field("clipOverrides", &Animator::clipOverrides)
      .Field("layerWeights", &Animator::layerWeights)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger)
      .Operation("Play", &Animator::Play);
}
ZARQ_REGISTER(Animator);

// An unknown name is appended with value 0 and a lowered flag, so setting a parameter also creates
// it. The reference points into the vector and holds only until the next append.
AnimatorParameter& Animator::Parameter(const std::string& name) {
  for (AnimatorParameter& parameter : parameters)
    if (parameter.name == name) return parameter;
  parameters.push_back({name, 0.0f, false});
  return parameters.back();
}

// Reading never creates a parameter. The getters turn null into false or 0, and among the
// transition conditions only BoolFalse accepts it.
const AnimatorParameter* Animator::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& parameter : parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  // The flag stays up until a transition takes it or something lowers it, so a trigger set while
  // no transition fits is kept for later.
  Parameter(name).flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
  Parameter(name).flag = false;
}
void Animator::SetBool(const std::string& name, bool value) {
  Parameter(name).flag = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  Parameter(name).value = value;
}

bool Animator::GetBool(const std::string& name) const {
  const AnimatorParameter* parameter = FindParameter(name);
  return parameter && parameter->flag;
}

float Animator::GetFloat(const std::string& name) const {
  const AnimatorParameter* parameter = FindParameter(name);
  return parameter ? parameter->value : 0.0f;
}

void Animator::Play(const std::string& stateName) {
  // Switches at once, whatever the transitions say, and starts the state from 0 even if it is
  // already playing.
  Enter(stateName);
}

// Overriding the playing state's clip leaves stateTime alone, so the state goes on from where it
// was, measured against the new length.
void Animator::OverrideClip(const std::string& clipName, AssetRef<AnimationClip> replacement) {
  // A clip overridden again keeps its entry: zombies pick a new clip every time they idle.
  auto same = [&](const ClipOverride& each) { return each.clip == clipName; };
  // An empty replacement removes the entry, and the state's own clip counts again; with no entry
  // either, nothing changes.
  if (auto existing = std::find_if(clipOverrides.begin(), clipOverrides.end(), same);
      existing != clipOverrides.end() && replacement)
    existing->replacement = std::move(replacement);
  else if (existing != clipOverrides.end())
    clipOverrides.erase(existing);
  else if (replacement)
    clipOverrides.push_back({clipName, std::move(replacement)});
  // The state playing now takes its new clip at once.
  if (const AnimationState* current = controller ? controller->FindState(state) : nullptr)
    if (current->clipName() == clipName) clip = Named(*current);
}

const AnimationClip* Animator::OverrideOf(std::string_view clipName) const {
  for (const ClipOverride& each : clipOverrides)
    if (each.clip == clipName) return each.replacement.get();
  return nullptr;
}

const std::string& Animator::Named(const AnimationState& current) const {
  const AnimationClip* replacement = OverrideOf(current.clipName());
  return replacement ? replacement->name : current.clipName();
}

// An override brings its own length, which then decides when the state loops or ends.
float Animator::LengthOf(const AnimationState& current) const {
  const AnimationClip* replacement = OverrideOf(current.clipName());
  return replacement ? replacement->length : current.length;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Layer 0 is the base, which GetLayerWeight reports as 1 in any case, so a weight for it is
  // dropped like one for a negative layer.
  if (layer <= 0) return;
  const auto index = static_cast<std::size_t>(layer);
  // Layers skipped on the way get weight 0: setting layer 3 on an empty list makes four entries.
  if (layerWeights.size() <= index) layerWeights.resize(index + 1, 0.0f);
  layerWeights[index] = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer == 0) return 1.0f;
  // A negative layer turns into a huge index here; the test for layer > 0 below keeps it from
  // being used.
  const auto index = static_cast<std::size_t>(layer);
  return layer > 0 && index < layerWeights.size() ? layerWeights[index] : 0.0f;
}

void Animator::ReserveParameterRoom() {
  // Each transition tests one parameter, so this leaves room for the names they use even if none
  // exists yet, and adding those needs no reallocation.
  if (controller) parameters.reserve(parameters.size() + controller->transitions.size());
}

// An empty state makes the next Advance enter the default one, so a state chosen by Play before
// this point is lost. Parameters keep their values, and a flag raised earlier can still start a
// transition.
void Animator::OnEnabled() {
  ReserveParameterRoom();
  // Shown again, an animated object starts over from its controller's default state.
  state.clear();
  stateTime = 0.0f;
  transitionLeft_ = 0.0f;
  if (Animation* animation = world().FindService<Animation>()) animation->Add(*this);
}

void Animator::OnDisabled() {
  if (Animation* animation = world().FindService<Animation>()) animation->Remove(*this);
}

// A name the controller does not know is stored all the same, with an empty clip. Advance then
// moves no time and fires no events until a transition or Play leads to a known state.
void Animator::Enter(const std::string& stateName) {
  state = stateName;
  stateTime = 0.0f;
  const AnimationState* entered = controller ? controller->FindState(stateName) : nullptr;
  if (entered)
    clip = Named(*entered);
  else
    clip.clear();
  // Events at the very start of the new state fire on its first advance.
  enteredFresh_ = true;
}

// The first transition whose condition is met wins, so their order in the controller is their
// priority; an empty `from` fits every state. The controller must be set, which Advance checks
// before calling.
bool Animator::TakeTransition() {
  for (const AnimationTransition& transition : controller->transitions) {
    if (!transition.from.empty() && transition.from != state) continue;
    const AnimatorParameter* parameter = FindParameter(transition.parameter);
    bool met = false;
    switch (transition.condition) {
      case ConditionKind::Trigger:
      case ConditionKind::BoolTrue:
        met = parameter && parameter->flag;
        break;
      case ConditionKind::BoolFalse:
        met = !parameter || !parameter->flag;
        break;
      case ConditionKind::FloatGreater:
        // Both float tests are strict: a value equal to the threshold meets neither.
        met = parameter && parameter->value > transition.threshold;
        break;
      case ConditionKind::FloatLess:
        met = parameter && parameter->value < transition.threshold;
        break;
    }
    // A bool condition already true in its target state is not a new transition.
    if (!met || (transition.condition != ConditionKind::Trigger && state == transition.to))
      continue;
    // A trigger is used up by the transition it starts; left raised, it could start the same one
    // again on the next advance. Unlike the other conditions it may also restart the state it
    // leads to.
    if (transition.condition == ConditionKind::Trigger)
      Parameter(transition.parameter).flag = false;
    Enter(transition.to);
    transitionLeft_ = transition.duration;
    return true;
  }
  return false;
}

void Animator::ApplyCurves() {
  if (!controller) return;
  const AnimationState* current = controller->FindState(state);
  if (!current) return;
  for (const AnimationCurve& curve : current->curves) curve.Apply(object(), stateTime);
}

void Animator::Advance(float deltaTime) {
  if (!controller) return;
  if (state.empty()) Enter(controller->defaultState);
  // Counts down by the size of the speed, so a transition also runs out while the animator plays
  // backwards.
  transitionLeft_ = std::max(0.0f, transitionLeft_ - deltaTime * std::abs(speed));
  TakeTransition();
  const AnimationState* current = controller->FindState(state);
  if (!current) return;
  // FireEvents leaves out the lower bound, so a fresh state begins at -1: from 0, an event at time
  // 0 would be missed.
  const float from = enteredFresh_ ? -1.0f : stateTime;
  enteredFresh_ = false;
  float to = stateTime + deltaTime * speed * current->speed;
  const float length = LengthOf(*current);
  // A state without a length has no end: its time runs on, and it neither loops nor moves to a
  // next state.
  if (length <= 0.0f) {
    FireEvents(*current, from, to);
    stateTime = to;
    return;
  }
  if (to < length) {
    FireEvents(*current, from, to);
    stateTime = to;
    return;
  }
  // The pass stops at the length, so that the events up to the end fire before the state wraps or
  // ends.
  FireEvents(*current, from, length);
  if (current->loop) {
    // With length 2, a step from 1.9 to 2.3 first fires the events after 1.9 up to 2, wraps to
    // 0.3, then fires those from 0 to 0.3.
    stateTime = std::fmod(to, length);
    FireEvents(*current, -1.0f, stateTime);
  } else if (!current->next.empty() && state == current->name) {
    // Reached only if no event of the pass above has switched the state; otherwise `next` would
    // override that switch.
    Enter(current->next);
  } else {
    // Held at the end, the state's next pass runs from length to length, which takes in no event,
    // so the last one does not repeat.
    stateTime = length;
  }
}

void Animator::FireEvents(const AnimationState& current, float from, float to) {
  // The state playing as the pass begins is nearly always `current`: its name needs no copy.
  // Only a looping state's wrap, after an event switched away from it, copies the new one.
  const bool playingCurrent = state == current.name;
  const std::string switchedTo = playingCurrent ? std::string() : state;
  const std::string& playing = playingCurrent ? current.name : switchedTo;
  for (const AnimationEvent& event : current.events) {
    // Each pass takes the events in (from, to], so that none falls between two passes.
    if (event.time <= from || event.time > to) continue;
    Fire(event);
    // An event that changed the state ends this state's events.
    if (state != playing) return;
  }
}

void Animator::Fire(const AnimationEvent& event) {
  bool called = false;
  // The size is read again on each round, because a called operation may change the object's
  // components. Every component that has the operation gets the call, not just the first.
  for (std::size_t i = 0; i < object().components().size(); ++i) {
    Component& target = *object().components()[i];
    const Operation* operation = target.type().FindOperation(event.operation);
    if (!operation) continue;
    called = true;
    OperationArg arg;
    switch (operation->arg) {
      case ArgKind::String:
        arg = event.stringArg;
        break;
      case ArgKind::Float:
        arg = event.floatArg;
        break;
      case ArgKind::Int:
      case ArgKind::Enum:
        arg = event.intArg;
        break;
      case ArgKind::Bool:
        // The event's whole number stands for the bool: 0 is false, anything else true.
        arg = event.intArg != 0;
        break;
      default:
        break;
    }
    operation->call(target, arg);
  }
  // A misspelt event would otherwise do nothing without a word.
  if (!called)
    world().log().Error("ANIMATION: " + object().path() + ": no component has the operation \"" +
                        event.operation + "\" that an event of state \"" + state + "\" calls");
}

void Animation::Add(Animator& animator) {
  // An animator listed twice would advance twice per step and play at double speed.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void Animation::Remove(Animator& animator) {
  std::erase(animators_, &animator);
}
void Animation::Forget(Component& component) {
  // Only addresses are compared, so any component can be passed in; one that is not in the list
  // changes nothing.
  std::erase(animators_, &component);
}

void Animation::Animate(World& world) {
  const float deltaTime = world.time().deltaTime();
  // By index: an event may enable another animator.
  for (std::size_t i = 0; i < animators_.size(); ++i)
    if (animators_[i]->isActive()) animators_[i]->Advance(deltaTime);
  // Poses last, once every state of the frame is settled, so that an event that switched
  // another animator's state shows that state's pose in the same frame.
  for (std::size_t i = 0; i < animators_.size(); ++i)
    if (animators_[i]->isActive()) animators_[i]->ApplyCurves();
}

}  // namespace zarq

namespace zarq {

// Just shown, an animator plays its default state from the next animation step on.
const AnimationState* Animator::currentClip() const {
  if (!controller) return nullptr;
  return controller->FindState(state.empty() ? controller->defaultState : state);
}

float Animator::currentClipLength() const {
  const AnimationState* current = currentClip();
  if (!current) return 0.0f;
  // The result is playing time, not clip time: a length of 3 at speed 1.5 and state speed 2 takes
  // 1 second. At rate 0 the plain length is returned instead of dividing by zero.
  const float rate = std::abs(speed * current->speed);
  const float length = LengthOf(*current);
  return rate > 0.0f ? length / rate : length;
}

}  // namespace zarq
