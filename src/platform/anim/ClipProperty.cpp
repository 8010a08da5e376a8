/*
 * Connects the property names used in clip JSON to real objects. A name is turned into a
 * ClipProperty, FindComponent picks the component that property lives on, and Apply writes a
 * sampled value to it. Apply casts the component without checking it, so it must be given the
 * result of a successful FindComponent call for the same property. Nothing is kept between calls.
 */
#include "platform/anim/ClipProperty.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform::ClipProperties {

namespace {

// Names match exactly, case and axis suffix included. The order of rows is free, because each pair
// carries its own enum value, but a property with no row here cannot be reached by name.
constexpr std::pair<std::string_view, ClipProperty> kNames[] = {
    {"anchoredPosition", ClipProperty::AnchoredPosition}, {"anchoredPosition.x", ClipProperty::AnchoredPositionX},
    {"anchoredPosition.y", ClipProperty::AnchoredPositionY}, {"localScale", ClipProperty::LocalScale},
    {"localScale.x", ClipProperty::LocalScaleX},           {"localScale.y", ClipProperty::LocalScaleY},
    {"localRotation", ClipProperty::LocalRotation},        {"sizeDelta", ClipProperty::SizeDelta},
    {"sizeDelta.x", ClipProperty::SizeDeltaX},             {"sizeDelta.y", ClipProperty::SizeDeltaY},
    {"active", ClipProperty::Active},                      {"color", ClipProperty::Color},
    {"color.r", ClipProperty::ColorR},                     {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},                     {"color.a", ClipProperty::ColorA},
    {"alpha", ClipProperty::Alpha},                        {"fillAmount", ClipProperty::FillAmount},
    {"enabled", ClipProperty::Enabled},
};

}  // namespace

std::optional<ClipProperty> FromName(std::string_view name) {
  for (auto& [n, p] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

// The default of 1 covers rotation, flags, alpha, fill and the single axes and channels. A new
// vector property has to be listed here, or it would count as one number.
int Width(ClipProperty property) {
  switch (property) {
    case ClipProperty::AnchoredPosition:
    case ClipProperty::LocalScale:
    case ClipProperty::SizeDelta: return 2;
    case ClipProperty::Color: return 4;
    default: return 1;
  }
}

bool IsStepped(ClipProperty property) { return property == ClipProperty::Active || property == ClipProperty::Enabled; }

// Clears `out` first, so a failed lookup leaves null there and not a stale pointer from an earlier
// property.
bool FindComponent(ClipProperty property, const GameObject& object, std::string_view typeName, Component*& out) {
  out = nullptr;
  switch (property) {
    case ClipProperty::Color:
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA: out = object.GetComponent<Graphic>(); break;
    case ClipProperty::Alpha: out = object.GetComponent<CanvasGroup>(); break;
    case ClipProperty::FillAmount: out = object.GetComponent<Image>(); break;
    case ClipProperty::Enabled:
      // Takes the first match in component order and skips components already waiting to be
      // destroyed. The dynamic_cast matters because Apply later casts to Behaviour unchecked, so a
      // component that merely has the right type name is not enough.
      for (auto& c : object.components())
        if (!c->IsDestroyPending() && c->TypeName() == typeName && dynamic_cast<Behaviour*>(c.get())) {
          out = c.get();
          break;
        }
      break;
    // Transform fields and the active flag belong to the object itself, so success with a null
    // component is the normal result here.
    default: return true;
  }
  return out != nullptr;
}

// Properties of one number read v[0] whatever axis or channel they name: localScale.y takes v[0],
// while the full localScale takes its y from v[1].
void Apply(ClipProperty property, GameObject& object, Component* component, const ClipValue& v) {
  RectTransform& t = object.transform();
  // `component` is the one FindComponent found for this property: a Graphic only for colours.
  const auto graphic = [component] { return static_cast<Graphic*>(component); };
  switch (property) {
    case ClipProperty::AnchoredPosition: t.anchoredPosition = {v[0], v[1]}; break;
    case ClipProperty::AnchoredPositionX: t.anchoredPosition.x = v[0]; break;
    case ClipProperty::AnchoredPositionY: t.anchoredPosition.y = v[0]; break;
    case ClipProperty::LocalScale: t.localScale = {v[0], v[1]}; break;
    case ClipProperty::LocalScaleX: t.localScale.x = v[0]; break;
    case ClipProperty::LocalScaleY: t.localScale.y = v[0]; break;
    case ClipProperty::LocalRotation: t.localRotation = v[0]; break;
    case ClipProperty::SizeDelta: t.sizeDelta = {v[0], v[1]}; break;
    case ClipProperty::SizeDeltaX: t.sizeDelta.x = v[0]; break;
    case ClipProperty::SizeDeltaY: t.sizeDelta.y = v[0]; break;
    // Flags arrive as floats, so 0.5 is the dividing line: 0.5 and above switches on, below it
    // switches off.
    case ClipProperty::Active: object.SetActive(v[0] >= 0.5f); break;
    case ClipProperty::Color: graphic()->color = {v[0], v[1], v[2], v[3]}; break;
    case ClipProperty::ColorR: graphic()->color.r = v[0]; break;
    case ClipProperty::ColorG: graphic()->color.g = v[0]; break;
    case ClipProperty::ColorB: graphic()->color.b = v[0]; break;
    case ClipProperty::ColorA: graphic()->color.a = v[0]; break;
    case ClipProperty::Alpha: static_cast<CanvasGroup*>(component)->alpha = v[0]; break;
    // The one value limited here: a curve that reaches 1.2 writes 1. The other numbers are stored
    // as they come.
    case ClipProperty::FillAmount: static_cast<Image*>(component)->fillAmount = std::clamp(v[0], 0.f, 1.f); break;
    case ClipProperty::Enabled: static_cast<Behaviour*>(component)->SetEnabled(v[0] >= 0.5f); break;
  }
}

}  // namespace Platform::ClipProperties
