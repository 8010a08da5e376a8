// The loader of an asset type kept as a JSON file: `T::AssetType` names the type, ".json" is
// its extension and `T::FromJson(json, name)` builds the asset; bytes that are not JSON, or
// that FromJson refuses, fail the load.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace Platform {

template <class T>
void RegisterJsonLoader() {
  Resources::RegisterLoader(
      std::string(T::AssetType),
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return T::FromJson(nlohmann::json::parse(bytes.begin(), bytes.end()), name);
      },
      {".json"});
}

}  // namespace Platform
