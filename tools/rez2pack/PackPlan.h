// What `rez2pack pack` makes of content/: the plan read and checked from bundles.json, the
// configuration folders and the built modules, before anything is written.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Rez2Pack {

struct ConfigFile {
  std::string name;  // logical name: the file's stem
  std::filesystem::path path;
};

struct BundleEntry {
  std::string name;            // entry name inside the archive
  std::filesystem::path path;  // source file, or empty when `text` holds the content
  std::string text;
};

struct BundlePlan {
  std::string name;  // logical name; stored under its hashed name
  std::vector<BundleEntry> entries;
};

struct PackPlan {
  std::vector<ConfigFile> configs;
  std::vector<BundlePlan> bundles;  // in manifest order
  std::filesystem::path bootModule; // empty: no packaged boot module
  std::string bootModuleName;
  std::map<std::string, std::string> metadata;  // file name -> text
};

struct PackSources {
  std::filesystem::path content;                      // the content/ folder
  std::filesystem::path bundles;                      // bundles.json
  std::filesystem::path assets;                       // where built sprites are (Sprites/...)
  std::map<std::string, std::filesystem::path> modules;  // module name -> built library
};

// Throws UsageError naming the file and the member at fault.
PackPlan MakePackPlan(const PackSources& sources);

// Fixed logical names of the init bundle, its init file and the code bundle.
inline constexpr const char* kInitBundle = "init";
inline constexpr const char* kInitFile = "Init.json";
inline constexpr const char* kCodeBundle = "_dll";

}  // namespace Rez2Pack
