// What `pack` and `publish` share: the plan from the command line, sealed configuration files
// and bundles, one release folder (configuration folder, bundles, manifest) and the swap
// that puts a finished folder in place.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PackPlan.h"
#include "launcher/Rez2AESTool.h"

namespace Rez2Pack {

class Args;

// The repeated --module NAME=PATH options are read from `argv`; WithoutModules drops them
// so that Args sees one value per option.
std::vector<std::string> WithoutModules(const std::vector<std::string>& argv);
// --content, --bundles and --assets (default `defaultAssets`) and the modules.
PackSources SourcesOf(const Args& args, const std::vector<std::string>& argv, const std::filesystem::path& defaultAssets);

Rez2::Bytes SealBundle(const BundlePlan& bundle);
Rez2::Bytes SealConfig(const ConfigFile& config);
// The stored file name of a configuration file (hashed, ".bytes").
std::string ConfigFileName(const ConfigFile& config);

// Writes every configuration file (under the hashed "Config" folder), every bundle and the
// manifest into `folder`; returns the manifest's bytes.
Rez2::Bytes WriteRelease(const PackPlan& plan, const std::filesystem::path& folder);

// A fresh empty folder beside `folder` (`folder`.new).
std::filesystem::path Fresh(const std::filesystem::path& folder);
// Replaces `folder` by `fresh` as a whole: the old folder goes only once the new one is made.
void SwapIn(const std::filesystem::path& fresh, const std::filesystem::path& folder);

}  // namespace Rez2Pack
