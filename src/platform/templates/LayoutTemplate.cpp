/*
 * Builds layout templates from JSON text or from ready JSON, and hooks them into the resource
 * system. Find registers the loader, then asks Resources for the full name; the loader hands the
 * file's bytes to Parse, which ends in FromJson, where the object check is made.
 */
#include "platform/templates/LayoutTemplate.h"

#include "platform/resources/Resources.h"

namespace Platform {

std::shared_ptr<LayoutTemplate> LayoutTemplate::FromJson(TemplateJson json, std::string source, std::string name) {
  if (!json.is_object()) throw TemplateError(source, "", "a template must be a JSON object");
  auto t = std::make_shared<LayoutTemplate>();
  t->json_ = std::move(json);
  // Must come before source is moved from, because an unnamed template takes its source as its
  // name.
  t->name_ = name.empty() ? source : std::move(name);
  t->source_ = std::move(source);
  return t;
}

std::shared_ptr<LayoutTemplate> LayoutTemplate::Parse(std::string_view text, std::string source, std::string name) {
  TemplateJson json;
  try {
    json = TemplateJson::parse(text);
  } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number too large
    // Turns the library's exception into a TemplateError, so callers handle one error type that
    // names the source.
    throw TemplateError(source, "", std::string("not valid JSON: ") + e.what());
  }
  return FromJson(std::move(json), std::move(source), std::move(name));
}

std::string LayoutTemplate::ResourceName(std::string_view name) {
  if (name.starts_with("layouts/")) return std::string(name);
  return "layouts/" + std::string(name);
}

void LayoutTemplate::RegisterLoader() {
  if (Resources::HasLoader(AssetType)) return;
  Resources::RegisterLoader(
      std::string(AssetType),
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        // Messages should name a file, so "layouts/Home" is reported as "layouts/Home.json".
        const std::string source = name.ends_with(".json") ? name : name + ".json";
        return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source, name);
      },
      {".json"});
}

std::shared_ptr<LayoutTemplate> LayoutTemplate::Find(std::string_view name) {
  RegisterLoader();
  // The cast back from void holds because the loader registered for this type returns what Parse
  // made, a LayoutTemplate.
  return std::static_pointer_cast<LayoutTemplate>(Resources::LoadRaw(AssetType, ResourceName(name)));
}

}  // namespace Platform
