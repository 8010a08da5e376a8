// Writes a component's fields into a JSON object in the template form that JsonFieldReader
// reads: references as paths relative to the template root, resources by name.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/templates/TemplateJson.h"

namespace Platform {

class JsonFieldWriter final : public FieldVisitor {
 public:
  // `root` is the object that reference paths start from.
  JsonFieldWriter(TemplateJson& object, const GameObject* root) : object_(object), root_(root) {}

  void Field(std::string_view name, bool& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, int& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, int64_t& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, float& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, double& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, std::string& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, Vector2& v) override;
  void Field(std::string_view name, Color& v) override;
  void Field(std::string_view name, std::vector<int>& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, std::vector<float>& v) override { object_[std::string(name)] = v; }
  void Field(std::string_view name, std::vector<std::string>& v) override { object_[std::string(name)] = v; }
  void Reference(std::string_view name, const ReferenceSlot& slot) override;
  void ReferenceList(std::string_view name, const ReferenceListSlot& slot) override;
  void Asset(std::string_view name, const AssetSlot& slot) override;
  using FieldVisitor::Field;

  // The path of `target` from `root` ("." for the root itself); empty when it lies outside.
  static std::string PathFrom(const GameObject* root, const GameObject* target);

 private:
  TemplateJson PathOrNull(std::string_view name, const GameObject* target) const;

  TemplateJson& object_;
  const GameObject* root_;
};

TemplateJson WriteVector2(Vector2 v);
// "#RRGGBB" / "#RRGGBBAA" when the channels are exact in 8 bits, else [r, g, b, a].
TemplateJson WriteColor(const Color& c);

}  // namespace Platform
