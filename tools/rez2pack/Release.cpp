/*
 * Turns command-line options into pack sources and a pack plan into a release folder.
 * Configuration files and bundles are sealed and stored under hashed names, and a manifest records
 * the digest of each bundle. Fresh and SwapIn bracket that work: a release can be written into a
 * sibling folder and then renamed into place, so the target folder is not touched while files are
 * still being written.
 */
#include "Release.h"

#include <map>

#include "Args.h"
#include "Files.h"
#include "launcher/Rez2Manifest.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"

namespace Rez2Pack {
namespace fs = std::filesystem;
using Rez2::Rez2AESTool;

namespace {

std::map<std::string, fs::path> ModulesOf(const std::vector<std::string>& argv) {
  std::map<std::string, fs::path> modules;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    if (argv[i] != "--module") continue;
    if (i + 1 >= argv.size()) throw UsageError("option --module needs a value");
    const std::string& spec = argv[i + 1];
    const std::size_t eq = spec.find('=');
    // The first '=' splits the option, so core=a=b gives name core and path a=b. Both sides must
    // be non-empty: for "core=", eq is 4 and the size 5, which is refused.
    if (eq == std::string::npos || eq == 0 || eq + 1 == spec.size())
      throw UsageError("--module takes NAME=PATH, not \"" + spec + "\"");
    // emplace leaves an existing entry alone and reports false, so a repeated name is an error
    // instead of a silent override.
    if (!modules.emplace(spec.substr(0, eq), spec.substr(eq + 1)).second)
      throw UsageError("module " + spec.substr(0, eq) + " is given twice");
  }
  return modules;
}

}  // namespace

std::vector<std::string> WithoutModules(const std::vector<std::string>& argv) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    if (argv[i] == "--module") {
      // Skips the value along with the option; a trailing --module just ends the loop here, and
      // ModulesOf is what reports it.
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  return rest;
}

PackSources SourcesOf(const Args& args, const std::vector<std::string>& argv, const fs::path& defaultAssets) {
  PackSources sources;
  sources.content = args.Value("--content");
  if (!fs::is_directory(sources.content)) throw UsageError(sources.content.string() + " is not a folder");
  // The default lies inside the content folder, so sources.content has to be set first.
  sources.bundles = args.Value("--bundles", (sources.content / "bundles.json").string());
  sources.assets = args.Value("--assets", defaultAssets.string());
  sources.modules = ModulesOf(argv);
  return sources;
}

Rez2::Bytes SealBundle(const BundlePlan& bundle) {
  Platform::ZipWriter zip;
  for (const auto& e : bundle.entries) {
    // Code and images do not shrink; text does.
    const bool compress = e.path.empty();
    // An entry with an empty path carries its content in e.text; otherwise the file at e.path is
    // read.
    zip.Add(e.name, e.path.empty() ? FromText(e.text) : ReadFile(e.path), compress);
  }
  return Rez2AESTool::AesEncrypt(zip.Finish(), Rez2AESTool::ContentKey());
}

Rez2::Bytes SealConfig(const ConfigFile& config) {
  return FromText(Rez2::AesDecryptConfig::MakeText(ReadText(config.path)));
}

std::string ConfigFileName(const ConfigFile& config) { return Rez2AESTool::GetHXFileName(config.name) + ".bytes"; }

Rez2::Bytes WriteRelease(const PackPlan& plan, const fs::path& folder) {
  const std::string configFolder = Rez2AESTool::GetHXFileName("Config");
  for (const auto& config : plan.configs) WriteFile(folder / configFolder / ConfigFileName(config), SealConfig(config));
  Rez2::Rez2Dic manifest;
  for (const auto& bundle : plan.bundles) {
    const std::string stored = Rez2AESTool::GetHXFileName(bundle.name);
    const Rez2::Bytes sealed = SealBundle(bundle);
    WriteFile(folder / stored, sealed);
    // The digest covers the encrypted bytes as written to disk, so a stored file can be checked
    // without decrypting it. Configuration files get no manifest entry.
    manifest.Set(stored, Platform::Crypto::ToHex(Platform::Crypto::Sha256(sealed)));
  }
  const Rez2::Bytes bytes = FromText(manifest.ToJson());
  WriteFile(folder / Rez2AESTool::GetHXFileName("manifest"), bytes);
  return bytes;
}

fs::path Fresh(const fs::path& folder) {
  const fs::path fresh = folder.string() + ".new";
  // Leftovers of an interrupted run would otherwise end up in the new release.
  fs::remove_all(fresh);
  fs::create_directories(fresh);
  return fresh;
}

void SwapIn(const fs::path& fresh, const fs::path& folder) {
  const fs::path old = folder.string() + ".old";
  // A stale .old folder with files in it would make the rename below fail.
  fs::remove_all(old);
  if (fs::exists(folder)) fs::rename(folder, old);
  fs::rename(fresh, folder);
  fs::remove_all(old);
}

}  // namespace Rez2Pack
