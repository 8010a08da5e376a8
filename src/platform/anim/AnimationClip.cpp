/*
 * Turns a clip's JSON into sorted curves and events, and evaluates a curve at a given time.
 * FromJson checks each entry as it reads it and throws on the first mistake, so a clip that is
 * returned has at least one key per curve and no negative times. Sample relies on that work: its
 * binary search needs the keys in time order. Values of every property travel in the same
 * fixed-size ClipValue, of which a property uses only its first few slots.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace Platform {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error("clip '" + where + "': " + what);
}

// The property decides which JSON forms are accepted. Stepped properties store 1 or 0, and a
// number counts as true when it is not 0; width 4 is read as a colour, from a hex string or a
// list.
ClipValue ReadValue(const json& j, ClipProperty property, const std::string& where) {
  ClipValue v{};
  const int width = ClipProperties::Width(property);
  if (ClipProperties::IsStepped(property)) {
    if (j.is_boolean()) v[0] = j.get<bool>() ? 1.f : 0.f;
    else if (j.is_number()) v[0] = j.get<float>() != 0 ? 1.f : 0.f;
    else Fail(where, "a flag key needs true or false");
    return v;
  }
  if (width == 1) {
    if (!j.is_number()) Fail(where, "a key needs a number");
    v[0] = j.get<float>();
    return v;
  }
  if (width == 4 && j.is_string()) {
    Color c;
    if (!Color::TryParseHex(j.get<std::string>().c_str(), c)) Fail(where, "bad colour " + j.dump());
    return {c.r, c.g, c.b, c.a};
  }
  const size_t minWidth = width == 4 ? 3 : 2;
  if (!j.is_array() || j.size() < minWidth || j.size() > static_cast<size_t>(width))
    Fail(where, "a key needs " + std::string(width == 4 ? "[r, g, b(, a)] or \"#RRGGBB\"" : "[x, y]") + ", not " + j.dump());
  // Alpha for a colour given as [r, g, b]; a fourth number overwrites it.
  v[3] = 1;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) Fail(where, "a key needs numbers, not " + j.dump());
    v[i] = j[i].get<float>();
  }
  return v;
}

float ReadTime(const json& j, const std::string& where) {
  if (!j.is_number() || j.get<float>() < 0) Fail(where, "a time needs a number of seconds >= 0");
  return j.get<float>();
}

}  // namespace

ClipValue ClipCurve::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two checks above leave a time strictly between the first and last key, so the search can
  // return neither begin nor end and both neighbours exist. Among keys of equal time, `a` is the
  // last one.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  if (interpolation == ClipInterpolation::Constant || ClipProperties::IsStepped(property)) return a.value;
  const float span = b.time - a.time;
  // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give f = 0.5 / 2 = 0.25 and the value 12.5.
  const float f = span > 0 ? (time - a.time) / span : 1;
  ClipValue v;
  for (size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return v;
}

AnimationClip AnimationClip::FromJson(const json& j, const std::string& name) {
  if (!j.is_object()) Fail(name, "needs an object");
  AnimationClip clip;
  clip.name = name;
  float last = 0;
  // Without the field the reference binds to a temporary, which lives as long as the reference
  // does.
  const json& curves = j.contains("curves") ? j["curves"] : json::array();
  if (!curves.is_array()) Fail(name, "\"curves\" needs a list");
  for (size_t ci = 0; ci < curves.size(); ++ci) {
    const json& c = curves[ci];
    if (!c.is_object() || !c.contains("property") || !c["property"].is_string())
      Fail(name, "curve " + std::to_string(ci) + " needs a \"property\"");
    const std::string propertyName = c["property"].get<std::string>();
    // The quotes look unbalanced because Fail adds the outer pair: the message reads clip 'Walk'
    // <property> at 'Body': ...
    const std::string at = name + "' " + propertyName + " at '" + c.value("path", std::string());
    ClipCurve curve;
    curve.path = c.value("path", std::string());
    const auto property = ClipProperties::FromName(propertyName);
    if (!property) Fail(name, "unknown property '" + propertyName + "'");
    curve.property = *property;
    if (curve.property == ClipProperty::Enabled) {
      curve.component = c.value("component", std::string());
      if (curve.component.empty()) Fail(at, "\"enabled\" needs the behaviour's \"component\" type");
    }
    const std::string interpolation = c.value("interpolation", std::string("linear"));
    if (interpolation == "constant") curve.interpolation = ClipInterpolation::Constant;
    else if (interpolation != "linear") Fail(at, "interpolation is \"linear\" or \"constant\", not \"" + interpolation + "\"");
    if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) Fail(at, "needs at least one key");
    for (const json& k : c["keys"]) {
      ClipKey key;
      if (k.is_array() && k.size() == 2) {
        key.time = ReadTime(k[0], at);
        key.value = ReadValue(k[1], curve.property, at);
      } else if (k.is_object() && k.contains("time") && k.contains("value")) {
        key.time = ReadTime(k["time"], at);
        key.value = ReadValue(k["value"], curve.property, at);
      } else {
        Fail(at, "a key is {\"time\": t, \"value\": v} or [t, v], not " + k.dump());
      }
      curve.keys.push_back(key);
    }
    // Stable, so keys of equal time keep their order in the list. Two keys at 1 s thus make a
    // jump: the curve runs up to the first and goes on from the second.
    std::stable_sort(curve.keys.begin(), curve.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    last = std::max(last, curve.keys.back().time);
    clip.curves.push_back(std::move(curve));
  }
  const json& events = j.contains("events") ? j["events"] : json::array();
  if (!events.is_array()) Fail(name, "\"events\" needs a list");
  for (const json& e : events) {
    if (!e.is_object() || !e.contains("function") || !e["function"].is_string() || e["function"].get<std::string>().empty())
      Fail(name, "an event needs a \"function\" name");
    ClipEvent event{ReadTime(e.value("time", json(0)), name), e["function"].get<std::string>()};
    last = std::max(last, event.time);
    clip.events.push_back(std::move(event));
  }
  std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // The latest key or event sets the length: keys up to 2 s and an event at 2.5 s give 2.5. With
  // neither it is 0.
  clip.length = last;
  if (j.contains("length")) {
    clip.length = ReadTime(j["length"], name);
    // A given length may cut off keys but not events, which would otherwise never be reached in
    // playback.
    for (auto& e : clip.events)
      if (e.time > clip.length) Fail(name, "event '" + e.function + "' lies after the clip's length");
  }
  return clip;
}

}  // namespace Platform
