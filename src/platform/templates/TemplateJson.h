// The JSON form of layout templates (key order kept) and the error raised while reading one.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

using TemplateJson = nlohmann::ordered_json;

// "<source>: <json pointer>: <what>", e.g. `layouts/home.json: /children/2/name: expected a string`.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string_view source, std::string_view pointer, std::string_view what)
      : std::runtime_error(std::string(source) + ": " + (pointer.empty() ? std::string("/") : std::string(pointer)) +
                           ": " + std::string(what)) {}
};

// Appends one JSON-pointer step, escaping '~' and '/'.
std::string PointerAppend(std::string_view pointer, std::string_view key);
std::string PointerAppend(std::string_view pointer, size_t index);

}  // namespace Platform
