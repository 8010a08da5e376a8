// The properties an animation clip can drive, and how each is read from its JSON name and
// written to an object.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Component;
class GameObject;

enum class ClipProperty {
  AnchoredPosition, AnchoredPositionX, AnchoredPositionY,
  LocalScale, LocalScaleX, LocalScaleY,
  LocalRotation,
  SizeDelta, SizeDeltaX, SizeDeltaY,
  Active,                                   // the object's active flag (stepped)
  Color, ColorR, ColorG, ColorB, ColorA,    // of a Graphic
  Alpha,                                    // of a CanvasGroup
  FillAmount,                               // of an Image
  Enabled,                                  // of a behaviour named by its type (stepped)
};

// Up to four numbers: a float, a vector (x, y) or a colour (r, g, b, a); flags are 0 or 1.
using ClipValue = std::array<float, 4>;

namespace ClipProperties {

std::optional<ClipProperty> FromName(std::string_view name);
// How many numbers a value of the property has (1, 2 or 4).
int Width(ClipProperty property);
// Flags step from key to key; they never blend.
bool IsStepped(ClipProperty property);
// The component the property lives on, found on the bound object; null means the object itself.
// `typeName` is the behaviour's type for Enabled. False when the object lacks it.
bool FindComponent(ClipProperty property, const GameObject& object, std::string_view typeName, Component*& out);
void Apply(ClipProperty property, GameObject& object, Component* component, const ClipValue& value);

}  // namespace ClipProperties
}  // namespace Platform
