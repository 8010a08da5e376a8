// A parsed layout template: the JSON description of an object tree (see Instantiate.h).
// As an asset its resource name is "layouts/<Name>" (file layouts/<Name>.json, in a bundle or
// the data folder); nested templates and Find take the short name "<Name>".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/templates/TemplateJson.h"

namespace Platform {

class LayoutTemplate {
 public:
  static constexpr std::string_view AssetType = "LayoutTemplate";

  // Throws TemplateError naming `source` when the text is not JSON or not a JSON object.
  static std::shared_ptr<LayoutTemplate> Parse(std::string_view text, std::string source, std::string name = {});
  static std::shared_ptr<LayoutTemplate> FromJson(TemplateJson json, std::string source, std::string name = {});

  // The template of that short name ("Home") or resource name ("layouts/Home"); null with
  // one report when it is missing or broken.
  static std::shared_ptr<LayoutTemplate> Find(std::string_view name);
  // "Home" -> "layouts/Home".
  static std::string ResourceName(std::string_view name);
  // Registers the asset loader (done by Find too; safe to call again).
  static void RegisterLoader();

  const std::string& name() const { return name_; }      // the resource name
  const std::string& source() const { return source_; }  // the file, for messages
  const TemplateJson& json() const { return json_; }

 private:
  std::string name_;
  std::string source_;
  TemplateJson json_;
};

}  // namespace Platform
