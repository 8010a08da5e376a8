/*
 * Turns visited component fields into entries of one JSON object. Plain values are stored as they
 * are, vectors and colours go through WriteVector2 and WriteColor, and object references become
 * name paths worked out by PathFrom and checked by PathOrNull. Writing the same field name again
 * replaces the earlier value.
 */
#include "platform/templates/JsonFieldWriter.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Diagnostics.h"

namespace Platform {

TemplateJson WriteVector2(Vector2 v) { return TemplateJson::array({v.x, v.y}); }

TemplateJson WriteColor(const Color& c) {
  const float channels[4] = {c.r, c.g, c.b, c.a};
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    const float scaled = channels[i] * 255.f;
    // The hex form is kept only if dividing the rounded byte by 255 gives back the very same
    // float. 0.5 scales to 127.5 and rounds to 128, and 128 / 255 is about 0.502, so that colour
    // is written as an array and loses nothing.
    bytes[i] = static_cast<int>(std::lround(scaled));
    if (bytes[i] < 0 || bytes[i] > 255 || bytes[i] / 255.f != channels[i])
      return TemplateJson::array({c.r, c.g, c.b, c.a});
  }
  // Room for '#', eight hex digits and the terminating zero.
  char text[10];
  if (bytes[3] == 255) std::snprintf(text, sizeof text, "#%02X%02X%02X", bytes[0], bytes[1], bytes[2]);
  else std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

void JsonFieldWriter::Field(std::string_view name, Vector2& v) { object_[std::string(name)] = WriteVector2(v); }

void JsonFieldWriter::Field(std::string_view name, Color& v) { object_[std::string(name)] = WriteColor(v); }

std::string JsonFieldWriter::PathFrom(const GameObject* root, const GameObject* target) {
  if (target == root) return ".";
  std::string path;
  // Climbs from the target and puts each name in front, so the root's own name never appears: a
  // label inside a panel under the root gives "panel/label". Running out of parents means the
  // target is not below the root.
  for (const GameObject* o = target; o; o = o->parent()) {
    if (o == root) return path;
    path = path.empty() ? o->name() : o->name() + "/" + path;
  }
  return {};
}

TemplateJson JsonFieldWriter::PathOrNull(std::string_view name, const GameObject* target) const {
  if (!target) return nullptr;
  std::string path = PathFrom(root_, target);
  if (path.empty()) {
    Diagnostics::Warn("template writer: " + std::string(name) + " refers to \"" + target->name() +
                      "\" outside the written tree; written as null");
    return nullptr;
  }
  // Siblings may share a name, so the path is looked up again to see whether it leads back to the
  // same object. The path is still written after the warning.
  if (path != "." && root_->Find(path) != target)
    Diagnostics::Warn("template writer: " + std::string(name) + ": the path \"" + path +
                      "\" is ambiguous (siblings share a name)");
  return path;
}

void JsonFieldWriter::Reference(std::string_view name, const ReferenceSlot& slot) {
  object_[std::string(name)] = PathOrNull(name, slot.get());
}

void JsonFieldWriter::ReferenceList(std::string_view name, const ReferenceListSlot& slot) {
  TemplateJson list = TemplateJson::array();
  for (GameObject* o : slot.get()) list.push_back(PathOrNull(name, o));
  object_[std::string(name)] = std::move(list);
}

void JsonFieldWriter::Asset(std::string_view name, const AssetSlot& slot) {
  std::string assetName = slot.getName();
  // An empty name means no asset and is written as null.
  if (assetName.empty()) object_[std::string(name)] = nullptr;
  else object_[std::string(name)] = std::move(assetName);
}

}  // namespace Platform
