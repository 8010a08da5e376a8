/*
 * Reads an animator controller from JSON and resolves its names, so that playback works with
 * indices and shared clips. FromJson goes through clips, parameters, states and transitions in
 * that order, because each part looks up names declared in the earlier ones. Errors of the parser,
 * of a clip and of the checks here all leave as std::runtime_error with the controller's name in
 * front. The transitions are also reordered, since Animator takes the first one that matches.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/anim/TweenCore.h"

namespace Platform {

namespace {

using nlohmann::json;

// Field readers that share the controller's name for their messages. Number, Flag and List accept
// a missing field, but one that is present with the wrong type, null included, is an error. The
// name is held by reference and must outlive the reader.
struct Reader {
  const std::string& name;
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("AnimatorController '" + name + "': " + what);
  }
  std::string String(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
      Fail(where + " needs a \"" + key + "\" name");
    return j[key].get<std::string>();
  }
  float Number(const json& j, const char* key, float fallback, const std::string& where) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(where + ": \"" + key + "\" needs a number");
    return j[key].get<float>();
  }
  bool Flag(const json& j, const char* key, bool fallback, const std::string& where) const {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) Fail(where + ": \"" + key + "\" needs true or false");
    return j[key].get<bool>();
  }
  const json& List(const json& j, const char* key) const {
    // Static because the function returns a reference; a local list would be gone by the time the
    // caller walks it.
    static const json empty = json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(std::string("\"") + key + "\" needs a list");
    return j[key];
  }
};

AnimatorParameterType ParameterType(const Reader& r, const std::string& type, const std::string& where) {
  if (type == "bool") return AnimatorParameterType::Bool;
  if (type == "trigger") return AnimatorParameterType::Trigger;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "float") return AnimatorParameterType::Float;
  r.Fail(where + " has type \"" + type + "\"; it is bool, trigger, int or float");
}

// A bool takes if and ifNot, a trigger only if, and int and float take the four comparisons. Fail
// does not return, so `m` is set on every path that goes on.
AnimatorCondition::Mode ConditionMode(const Reader& r, const std::string& mode, AnimatorParameterType type,
                                      const std::string& where) {
  using Mode = AnimatorCondition::Mode;
  const bool numeric = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
  const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  Mode m;
  if (mode == "if") m = Mode::If;
  else if (mode == "ifNot") m = Mode::IfNot;
  else if (mode == "greater") m = Mode::Greater;
  else if (mode == "less") m = Mode::Less;
  else if (mode == "equals") m = Mode::Equals;
  else if (mode == "notEqual") m = Mode::NotEqual;
  else r.Fail(where + ": unknown mode \"" + mode + "\"");
  const bool flagMode = m == Mode::If || m == Mode::IfNot;
  if ((flagMode && !flag) || (!flagMode && !numeric) || (type == AnimatorParameterType::Trigger && m == Mode::IfNot))
    r.Fail(where + ": mode \"" + mode + "\" does not fit the parameter's type");
  return m;
}

}  // namespace

// Animator divides by this, and a state without a clip, or with one of zero length, would
// otherwise give it 0.
float AnimatorState::Length() const { return std::max(clip ? clip->length : 0.f, TweenCore::kMinDuration); }

// The position in the list is the state's identity: transitions and Animator store it, so the list
// must not be reordered after loading. Names are unique and not empty, so there is at most one
// match.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, const std::string& name) {
  const Reader r{name};
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // bad syntax, or a number too large
    r.Fail(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) r.Fail("needs a JSON object");
  auto c = std::make_shared<AnimatorController>();
  try {
    c->name_ = name;

    try {
      if (j.contains("clips")) {
        if (!j["clips"].is_object()) r.Fail("\"clips\" needs an object of clips by name");
        for (auto& [clipName, clip] : j["clips"].items())
          c->clips_[clipName] = std::make_shared<const AnimationClip>(AnimationClip::FromJson(clip, clipName));
      }
    } catch (const std::runtime_error& e) {
      // The check of "clips" itself has already added the controller's prefix and passes
      // unchanged; an error from inside a clip starts with "clip" and gets the prefix below.
      if (std::string_view(e.what()).starts_with("AnimatorController")) throw;
      r.Fail(e.what());
    }

    for (const json& p : r.List(j, "parameters")) {
      if (!p.is_object()) r.Fail("a parameter needs an object");
      AnimatorParameter param;
      param.name = r.String(p, "name", "a parameter");
      const std::string where = "parameter '" + param.name + "'";
      // A second parameter of the same name could never be reached, since lookups return the
      // first.
      if (c->FindParameter(param.name) >= 0) r.Fail(where + " is declared twice");
      param.type = ParameterType(r, p.value("type", std::string("bool")), where);
      if (p.contains("default")) {
        const json& d = p["default"];
        if (param.type == AnimatorParameterType::Trigger) r.Fail(where + ": a trigger has no default");
        if (param.type == AnimatorParameterType::Bool) {
          if (!d.is_boolean()) r.Fail(where + ": the default needs true or false");
          param.defaultValue = d.get<bool>() ? 1 : 0;
        } else {
          if (!d.is_number()) r.Fail(where + ": the default needs a number");
          // An int default given as 2.7 is stored as 2, so that later comparisons see a whole
          // number.
          param.defaultValue = param.type == AnimatorParameterType::Int ? static_cast<double>(d.get<int>()) : d.get<double>();
        }
      }
      c->parameters_.push_back(std::move(param));
    }

    const json& states = r.List(j, "states");
    if (states.empty()) r.Fail("needs at least one state");
    for (const json& s : states) {
      if (!s.is_object()) r.Fail("a state needs an object");
      AnimatorState state;
      state.name = r.String(s, "name", "a state");
      const std::string where = "state '" + state.name + "'";
      if (c->FindState(state.name) >= 0) r.Fail(where + " is declared twice");
      if (s.contains("clip")) {
        const std::string clip = r.String(s, "clip", where);
        auto it = c->clips_.find(clip);
        if (it == c->clips_.end()) r.Fail(where + " uses the unknown clip '" + clip + "'");
        // Shared, so several states can play the same clip without copying its curves.
        state.clip = it->second;
      }
      state.speed = r.Number(s, "speed", 1, where);
      state.loop = r.Flag(s, "loop", false, where);
      c->states_.push_back(std::move(state));
    }
    if (j.contains("defaultState")) {
      const std::string d = r.String(j, "defaultState", "the controller");
      c->defaultState_ = c->FindState(d);
      if (c->defaultState_ < 0) r.Fail("the default state '" + d + "' is not a state");
    }

    // Transitions from any state are put before the others, each group keeping its order in the
    // list. A to B, * to Hit, B to A becomes * to Hit, A to B, B to A, so a matching any-state
    // transition wins over the state's own.
    std::vector<AnimatorTransition> fromAny, fromState;
    const json& transitions = r.List(j, "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
      const json& t = transitions[i];
      const std::string where = "transition " + std::to_string(i);
      if (!t.is_object()) r.Fail(where + " needs an object");
      AnimatorTransition tr;
      const std::string from = r.String(t, "from", where);
      const std::string to = r.String(t, "to", where);
      // -1 stands for any state here, so an unknown name, which also gives -1, must be refused
      // separately.
      tr.from = from == "*" ? -1 : c->FindState(from);
      if (from != "*" && tr.from < 0) r.Fail(where + " comes from the unknown state '" + from + "'");
      tr.to = c->FindState(to);
      if (tr.to < 0) r.Fail(where + " goes to the unknown state '" + to + "'");
      // Giving an exitTime is enough to switch it on, while an explicit false makes the given time
      // count for nothing. With true and no exitTime the transition waits for the end of the first
      // pass, 1.
      tr.hasExitTime = r.Flag(t, "hasExitTime", t.contains("exitTime"), where);
      tr.exitTime = r.Number(t, "exitTime", 1, where);
      tr.offset = r.Number(t, "offset", 0, where);
      tr.canTransitionToSelf = r.Flag(t, "canTransitionToSelf", false, where);
      for (const json& cond : r.List(t, "conditions")) {
        if (!cond.is_object()) r.Fail(where + ": a condition needs an object");
        const std::string param = r.String(cond, "parameter", where + "'s condition");
        AnimatorCondition ac;
        ac.parameter = c->FindParameter(param);
        if (ac.parameter < 0) r.Fail(where + " tests the unknown parameter '" + param + "'");
        // The mode defaults to "if", which suits flags only, so a condition on an int or float has
        // to name its mode.
        ac.mode = ConditionMode(r, cond.value("mode", std::string("if")), c->parameters_[ac.parameter].type,
                                where + " on '" + param + "'");
        ac.threshold = r.Number(cond, "threshold", 0, where);
        tr.conditions.push_back(ac);
      }
      // Such a transition would hold at every step and leave its state at once.
      if (tr.conditions.empty() && !tr.hasExitTime) r.Fail(where + " needs a condition or an exit time");
      (tr.from < 0 ? fromAny : fromState).push_back(std::move(tr));
    }
    c->transitions_ = std::move(fromAny);
    c->transitions_.insert(c->transitions_.end(), fromState.begin(), fromState.end());
  } catch (const json::exception& e) {
    // Catches the type errors that json raises itself, such as a "type" that is not a string.
    // Failures from the reader are not json exceptions and pass by.
    r.Fail(std::string("bad value: ") + e.what());
  }
  return c;
}

std::shared_ptr<AnimatorController> LoadAnimatorController(const std::vector<std::uint8_t>& bytes,
                                                           const std::string& name) {
  // The text is a view into `bytes`, used only during this call. Empty input fails as invalid
  // JSON.
  return AnimatorController::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

}  // namespace Platform
