/*
 * Steps all enabled animators once per frame and applies their clips to the scene. AnimatorList
 * calls Tick, which advances the time, fires the events passed, takes at most one transition and
 * then samples the curves. Event handlers and applied properties can call back into the animator;
 * serial_, raised by each Enter, lets the loops notice that their state is gone and stop. State,
 * parameter values and bindings belong to active_, not to the public controller field, so Tick and
 * Play call Begin when the two differ.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/FrameSystem.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {

// The enabled animators in creation order, guarded while walked.
struct AnimatorList {
  std::vector<Animator*> list;
  // Merged into the list by Run after the walk, so an animator enabled by another's step is first
  // stepped in the next frame.
  std::vector<Animator*> pending;  // enabled while the list was walked
  bool walking = false;
  FrameSystem system{FramePhase::Animation, 0, [] { Run(); }, [] {
                        instance->list.clear();
                        instance->pending.clear();
                      }};
  static inline AnimatorList* instance = nullptr;

  static AnimatorList& Get() {
    static AnimatorList* a = instance = new AnimatorList;  // never destroyed, as the engine's systems
    return *a;
  }
  static void Run() {
    auto& a = Get();
    a.walking = true;
    const double scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
    // Indices stay valid during the walk because Add diverts to pending and Remove only nulls the
    // slot. That is why empty slots are skipped here and erased afterwards.
    for (size_t i = 0; i < a.list.size(); ++i)
      if (Animator* an = a.list[i]; an && !an->IsDestroyPending()) an->Tick(static_cast<float>(an->unscaledTime ? unscaled : scaled));
    a.walking = false;
    std::erase(a.list, nullptr);
    auto pending = std::move(a.pending);
    a.pending.clear();
    for (Animator* an : pending) a.Insert(an);
  }
  void Add(Animator* an) {
    system.Ensure();
    if (walking) {
      if (std::find(pending.begin(), pending.end(), an) == pending.end()) pending.push_back(an);
      return;
    }
    Insert(an);
  }
  void Insert(Animator* an) {
    if (std::find(list.begin(), list.end(), an) != list.end()) return;
    // Keeps the list sorted by instance id, so an animator that is disabled and enabled again
    // returns to its old place. Slots nulled during a walk are passed over.
    auto at = std::find_if(list.begin(), list.end(),
                           [an](Animator* o) { return o && o->GetInstanceID() > an->GetInstanceID(); });
    list.insert(at, an);
  }
  void Remove(Animator* an) {
    // Also covers an animator enabled and disabled within one walk, which would otherwise be
    // inserted after it.
    std::erase(pending, an);
    auto it = std::find(list.begin(), list.end(), an);
    if (it == list.end()) return;
    if (walking) *it = nullptr;
    else list.erase(it);
  }
};

}  // namespace

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("speed", speed);
  v.Field("unscaledTime", unscaledTime);
}

void Animator::OnEnable() {
  // Registration alone shows nothing until the next step; Begin poses the object in its default
  // state at once.
  AnimatorList::Get().Add(this);
  Begin();
}

void Animator::OnDisable() { AnimatorList::Get().Remove(this); }

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  controller = std::move(c);
  Begin();
}

// Drops everything tied to the previous controller before entering the default state. The values
// must be filled before any condition is tested, since conditions index into them by parameter
// number.
void Animator::Begin() {
  active_ = controller;
  values_.clear();
  state_ = -1;
  bindings_.clear();
  if (!active_) return;
  for (auto& p : active_->parameters()) values_.push_back(p.defaultValue);
  Enter(active_->defaultState(), 0);
  Sample();
}

// Gives the parameter's index in active_, which is also its index in values_, or -1. An unknown
// name is reported once per animator, whichever action asked for it first.
int Animator::Parameter(std::string_view name, const char* action) const {
  const int i = active_ ? active_->FindParameter(name) : -1;
  if (i < 0) {
    const std::string key = std::string(name);
    if (std::find(reportedNames_.begin(), reportedNames_.end(), key) == reportedNames_.end()) {
      reportedNames_.push_back(key);
      Diagnostics::Warn("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': " + action +
                        " of the unknown parameter '" + key + "'");
    }
  }
  return i;
}

namespace {
bool Fits(const AnimatorParameter& p, std::initializer_list<AnimatorParameterType> types) {
  return std::find(types.begin(), types.end(), p.type) != types.end();
}
}  // namespace

// Generates one setter. The signature must call its first argument `name`, because the body uses
// it. Values are kept as double whatever their type; a set trigger is a 1 that stays until a
// transition consumes it or ResetTrigger clears it.
#define BINGO_ANIMATOR_SET(Signature, Action, Types, Value)                                                   \
  void Animator::Signature {                                                                                  \
    const int i = Parameter(name, Action);                                                                    \
    if (i < 0) return;                                                                                        \
    if (!Fits(active_->parameters()[i], Types)) {                                                             \
      Diagnostics::Warn("Animator on '" + gameObject()->name() + "': " + Action + " of '" + std::string(name) + \
                        "', which has another type");                                                         \
      return;                                                                                                 \
    }                                                                                                         \
    values_[i] = Value;                                                                                       \
  }
// The parentheses keep a list of several types together as one macro argument; bare commas would
// split it.
#define BINGO_TYPES(...) std::initializer_list<AnimatorParameterType>{__VA_ARGS__}
BINGO_ANIMATOR_SET(SetBool(std::string_view name, bool value), "SetBool", BINGO_TYPES(AnimatorParameterType::Bool),
                   value ? 1 : 0)
BINGO_ANIMATOR_SET(SetTrigger(std::string_view name), "SetTrigger", BINGO_TYPES(AnimatorParameterType::Trigger), 1)
BINGO_ANIMATOR_SET(ResetTrigger(std::string_view name), "ResetTrigger", BINGO_TYPES(AnimatorParameterType::Trigger), 0)
BINGO_ANIMATOR_SET(SetInteger(std::string_view name, int value), "SetInteger",
                   BINGO_TYPES(AnimatorParameterType::Int), value)
BINGO_ANIMATOR_SET(SetFloat(std::string_view name, float value), "SetFloat",
                   BINGO_TYPES(AnimatorParameterType::Float), value)
#undef BINGO_ANIMATOR_SET
#undef BINGO_TYPES

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, "GetBool");
  // The getters do not check the type, so this also tells whether a trigger is still set.
  return i >= 0 && values_[i] != 0;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, "GetInteger");
  // A float parameter is cut towards zero: 2.9 reads as 2.
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, "GetFloat");
  return i >= 0 ? static_cast<float>(values_[i]) : 0.f;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  // The index found below must belong to the current controller, which may have been assigned
  // directly to the field.
  if (active_ != controller) Begin();
  const int s = active_ ? active_->FindState(stateName) : -1;
  if (s < 0) {
    Diagnostics::Warn("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "': no state '" + std::string(stateName) + "' to play");
    return false;
  }
  Enter(s, normalizedTime);
  Sample();
  return true;
}

const std::string& Animator::GetCurrentStateName() const {
  static const std::string none;
  return active_ && state_ >= 0 ? active_->states()[state_].name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
  return active_ && state_ >= 0 && active_->states()[state_].name == stateName;
}

float Animator::normalizedTime() const {
  if (!active_ || state_ < 0) return 0;
  return static_cast<float>(time_ / active_->states()[state_].Length());
}

// Starts a state, even the one already playing. An offset of 0.5 in a 2 s clip sets the time to 1
// s. Bindings are reset to one unresolved slot per curve of the new clip, since Sample indexes
// them by curve number.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const AnimatorState& s = active_->states()[state];
  time_ = static_cast<double>(normalizedTime) * s.Length();
  entryPending_ = true;
  ++serial_;
  bindings_.assign(s.clip ? s.clip->curves.size() : 0, Binding{});
}

void Animator::Tick(float dt) {
  if (active_ != controller) Begin();
  if (!active_ || state_ < 0 || !isActiveAndEnabled()) return;
  const AnimatorState& s = active_->states()[state_];
  const double length = s.Length();
  const double before = time_;
  time_ += static_cast<double>(dt) * speed * s.speed;
  // Taken before the events run, so that a handler's Play or SetController shows up as a different
  // number below.
  const unsigned serial = serial_;
  FireEvents(before, time_, entryPending_);
  entryPending_ = false;
  // An event handler may have switched the state, or turned us off.
  if (serial != serial_ || !active_ || !isActiveAndEnabled()) return;
  const int t = FindTransition(before / length, time_ / length);
  if (t >= 0) {
    const AnimatorTransition& tr = active_->transitions()[t];
    // Only the triggers this transition tested are consumed; others stay set for later steps.
    for (auto& c : tr.conditions)
      if (active_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
    Enter(tr.to, tr.offset);
  }
  Sample();
}

// Fires the events in the range (from, to], so that one lying on the border of two steps fires
// once. includeFrom closes the lower end for the first step after an entry, or an event at time 0
// would be missed. A step backwards fires nothing.
void Animator::FireEvents(double from, double to, bool includeFrom) {
  const AnimatorState& s = active_->states()[state_];
  if (!s.clip || s.clip->events.empty() || to < from) return;
  const auto clip = s.clip;  // the state may change inside a handler
  const unsigned serial = serial_;
  // Returns false once the handler has entered another state or disabled the animator, which ends
  // the firing: the remaining events belong to a state no longer playing.
  auto fire = [&](const ClipEvent& e) {
    if (!gameObject()->SendMessage(e.function)) {
      const std::string key = "event:" + e.function;
      if (std::find(reportedNames_.begin(), reportedNames_.end(), key) == reportedNames_.end()) {
        reportedNames_.push_back(key);
        Diagnostics::Warn("Animator on '" + gameObject()->name() + "': the event '" + e.function + "' of clip '" +
                          clip->name + "' has no receiver");
      }
    }
    return serial == serial_ && isActiveAndEnabled();
  };
  auto inRange = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  if (!s.loop) {
    for (const ClipEvent& e : clip->events)
      if (inRange(e.time) && !fire(e)) return;
    return;
  }
  const double length = s.Length();
  // A very short looping clip at a high speed fires for its last passes only.
  constexpr long kMaxPasses = 64;
  const auto lastLoop = static_cast<long>(std::floor(to / length));
  // Each pass shifts the events by k lengths. With a length of 2 s, a step from 1.9 to 2.6 covers
  // passes 0 and 1, and an event at 0.5 fires as 0.5 + 2 = 2.5.
  const auto firstLoop = std::max(static_cast<long>(std::floor(from / length)), lastLoop - kMaxPasses);
  for (long k = firstLoop; k <= lastLoop; ++k)
    for (const ClipEvent& e : clip->events)
      if (inRange(e.time + static_cast<double>(k) * length) && !fire(e)) return;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  using Mode = AnimatorCondition::Mode;
  // All conditions must hold; an empty list holds, which is how a transition with only an exit
  // time passes.
  for (const AnimatorCondition& c : t.conditions) {
    const double v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v != 0; break;
      case Mode::IfNot: ok = v == 0; break;
      case Mode::Greater: ok = v > c.threshold; break;
      case Mode::Less: ok = v < c.threshold; break;
      case Mode::Equals: ok = v == c.threshold; break;
      case Mode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Returns the first match, so the order of the transitions is their priority. A negative `from`
// matches any state.
int Animator::FindTransition(double prevNormalized, double normalized) const {
  const bool loop = active_->states()[state_].loop;
  const auto& all = active_->transitions();
  for (size_t i = 0; i < all.size(); ++i) {
    const AnimatorTransition& t = all[i];
    if (t.from >= 0 && t.from != state_) continue;
    if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
    if (t.hasExitTime) {
      const double e = t.exitTime;
      // In a looping state an exit time below 1 counts once per pass, in the step that crosses it.
      // For 0.75, going from 1.7 to 1.8 gives floor(1.05) > floor(0.95), so it is reached; the
      // step from 1.8 to 1.9 is not. Otherwise it stays reached from then on, and the conditions
      // may come true later.
      const bool reached = loop && e < 1
                               ? normalized >= e && std::floor(normalized - e) > std::floor(prevNormalized - e)
                               : normalized >= e;
      if (!reached) continue;
    }
    if (ConditionsHold(t)) return static_cast<int>(i);
  }
  return -1;
}

// Reuses the cached target while it is alive and looks it up again otherwise, so an object created
// or replaced during playback is picked up. Failed lookups are retried at each sample but reported
// once.
bool Animator::Resolve(const ClipCurve& curve, Binding& b) {
  if (b.resolved && b.object.IsAlive() && (!b.needsComponent || b.component.IsAlive())) return true;
  b.resolved = false;
  GameObject* o = gameObject()->Find(curve.path);
  Component* c = nullptr;
  if (!o || !ClipProperties::FindComponent(curve.property, *o, curve.component, c)) {
    const std::string key = "path:" + curve.path + "#" + std::to_string(static_cast<int>(curve.property));
    if (std::find(reportedNames_.begin(), reportedNames_.end(), key) == reportedNames_.end()) {
      reportedNames_.push_back(key);
      Diagnostics::Warn("Animator on '" + gameObject()->name() + "': clip '" + active_->states()[state_].clip->name +
                        "' animates '" + curve.path + "', which " +
                        (o ? "lacks the component for that property" : "does not exist"));
    }
    return false;
  }
  b.object = o;
  b.component = c;
  // Tells a property that needs no component from one whose component has since been destroyed;
  // both would have an empty pointer.
  b.needsComponent = c != nullptr;
  b.resolved = true;
  return true;
}

void Animator::Sample() {
  if (!active_ || state_ < 0) return;
  const AnimatorState& s = active_->states()[state_];
  if (!s.clip) return;
  const auto clip = s.clip;
  const double length = s.Length();
  // At 5 s a looping 2 s clip shows its pose at 1 s, while one that does not loop holds its end.
  const double local = s.loop ? std::fmod(time_, length) : std::min(time_, static_cast<double>(clip->length));
  const unsigned serial = serial_;
  // Applying a property may run code that enters another state, which replaces bindings_; the old
  // curve indices would then no longer match.
  for (size_t i = 0; i < clip->curves.size() && serial == serial_; ++i) {
    const ClipCurve& curve = clip->curves[i];
    Binding& b = bindings_[i];
    if (!Resolve(curve, b)) continue;
    ClipProperties::Apply(curve.property, *b.object, b.component.Get(), curve.Sample(static_cast<float>(local)));
  }
}

}  // namespace Platform
