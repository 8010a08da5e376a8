// Reads a component's fields from one JSON object of a template. Plain values and resources
// are set at once; references to objects are collected and bound once the tree is built.
// Any fault throws TemplateError naming the source file and the JSON path.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/templates/TemplateJson.h"

namespace Platform {

// A reference waiting for the tree: paths are relative to `root`.
struct PendingReference {
  GameObject* root = nullptr;
  std::string source;
  std::string pointer;
  std::vector<std::optional<std::string>> paths;  // null: no object; one entry for a single reference
  bool isList = false;
  ReferenceSlot slot;
  ReferenceListSlot listSlot;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const TemplateJson& object, std::string source, std::string pointer, GameObject* root,
                  std::vector<PendingReference>& pending);

  // Throws for a key that no Field() call asked for (keys in `ignored` aside).
  void CheckNoUnknownKeys(const std::set<std::string>& ignored, std::string_view owner) const;

  void Field(std::string_view name, bool& v) override;
  void Field(std::string_view name, int& v) override;
  void Field(std::string_view name, int64_t& v) override;
  void Field(std::string_view name, float& v) override;
  void Field(std::string_view name, double& v) override;
  void Field(std::string_view name, std::string& v) override;
  void Field(std::string_view name, Vector2& v) override;
  void Field(std::string_view name, Color& v) override;
  void Field(std::string_view name, std::vector<int>& v) override;
  void Field(std::string_view name, std::vector<float>& v) override;
  void Field(std::string_view name, std::vector<std::string>& v) override;
  void Reference(std::string_view name, const ReferenceSlot& slot) override;
  void ReferenceList(std::string_view name, const ReferenceListSlot& slot) override;
  void Asset(std::string_view name, const AssetSlot& slot) override;
  using FieldVisitor::Field;

  // Binds every pending reference; throws for a path with no object or the wrong component.
  static void BindAll(std::vector<PendingReference>& pending);

 private:
  const TemplateJson* Value(std::string_view name);
  [[noreturn]] void Fail(std::string_view name, std::string_view what) const;
  [[noreturn]] void FailAt(const std::string& pointer, std::string_view what) const;
  int64_t ReadInteger(const std::string& at, const TemplateJson& v, int64_t min, int64_t max) const;

  const TemplateJson& object_;
  std::string source_;
  std::string pointer_;
  GameObject* root_;
  std::vector<PendingReference>& pending_;
  std::set<std::string, std::less<>> visited_;
};

// Value forms shared with the writer.
bool ReadVector2(const TemplateJson& v, Vector2& out);
bool ReadColor(const TemplateJson& v, Color& out);

}  // namespace Platform
