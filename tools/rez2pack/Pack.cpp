#include "Pack.h"

#include <filesystem>
#include <iostream>

#include "Args.h"
#include "Commands.h"
#include "Files.h"
#include "PackPlan.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Manifest.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"

namespace Rez2Pack {
namespace fs = std::filesystem;
using Rez2::Rez2AESTool;

const char* const PackHelp =
    "rez2pack pack --settings FILE --content DIR --out DIR [--bundles FILE] [--assets DIR]\n"
    "              [--module NAME=PATH]...\n"
    "  Builds the packaged content of the read-only data folder DIR from the content folder:\n"
    "  the hashed packaged-content folder with every configuration file (enciphered), the\n"
    "  bundles of bundles.json (enciphered archives, the init file in the init bundle, the\n"
    "  modules in the code bundle) and their manifest; the built-in copies of the configuration\n"
    "  files under Resources/; the packaged boot module with its SHA-256 digest and the metadata\n"
    "  files. Sprites are read from --assets (DIR by default) as Sprites/<name>.png; --module\n"
    "  gives a built module.";

namespace {

// Replaces `folder` by `fresh` as a whole: the old folder goes only once the new one is made.
void SwapIn(const fs::path& fresh, const fs::path& folder) {
  const fs::path old = folder.string() + ".old";
  fs::remove_all(old);
  if (fs::exists(folder)) fs::rename(folder, old);
  fs::rename(fresh, folder);
  fs::remove_all(old);
}

fs::path Fresh(const fs::path& folder) {
  const fs::path fresh = folder.string() + ".new";
  fs::remove_all(fresh);
  fs::create_directories(fresh);
  return fresh;
}

Rez2::Bytes SealBundle(const BundlePlan& bundle) {
  Platform::ZipWriter zip;
  for (const auto& e : bundle.entries) {
    // Code and images do not shrink; text does.
    const bool compress = e.path.empty();
    zip.Add(e.name, e.path.empty() ? FromText(e.text) : ReadFile(e.path), compress);
  }
  return Rez2AESTool::AesEncrypt(zip.Finish(), Rez2AESTool::ContentKey());
}

std::map<std::string, fs::path> ModulesOf(const std::vector<std::string>& argv) {
  std::map<std::string, fs::path> modules;
  for (std::size_t i = 0; i + 1 < argv.size(); ++i) {
    if (argv[i] != "--module") continue;
    const std::string& spec = argv[i + 1];
    const std::size_t eq = spec.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == spec.size())
      throw UsageError("--module takes NAME=PATH, not \"" + spec + "\"");
    if (!modules.emplace(spec.substr(0, eq), spec.substr(eq + 1)).second)
      throw UsageError("module " + spec.substr(0, eq) + " is given twice");
  }
  return modules;
}

// Args keeps one value per option; the repeated --module options are read here and removed.
std::vector<std::string> WithoutModules(const std::vector<std::string>& argv) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    if (argv[i] == "--module") {
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  return rest;
}

// Every configuration file and bundle into the fresh folders, and the manifest.
void Write(const PackPlan& plan, const fs::path& packagedNew, const fs::path& builtInNew,
           const std::string& configFolder) {
  for (const auto& config : plan.configs) {
    const std::string text = ReadText(config.path);
    const Rez2::Bytes sealed = FromText(Rez2::AesDecryptConfig::MakeText(text));
    const std::string file = Rez2AESTool::GetHXFileName(config.name) + ".bytes";
    WriteFile(packagedNew / configFolder / file, sealed);
    WriteFile(builtInNew / file, sealed);
  }

  Rez2::Rez2Dic manifest;
  for (const auto& bundle : plan.bundles) {
    const std::string stored = Rez2AESTool::GetHXFileName(bundle.name);
    const Rez2::Bytes sealed = SealBundle(bundle);
    WriteFile(packagedNew / stored, sealed);
    manifest.Set(stored, Platform::Crypto::ToHex(Platform::Crypto::Sha256(sealed)));
  }
  WriteFile(packagedNew / Rez2AESTool::GetHXFileName("manifest"), FromText(manifest.ToJson()));
}

}  // namespace

int Pack(const std::vector<std::string>& argv) {
  for (std::size_t i = 0; i < argv.size(); ++i)
    if (argv[i] == "--module" && i + 1 >= argv.size()) throw UsageError("option --module needs a value");
  Args args(WithoutModules(argv), {"--settings", "--content", "--out", "--bundles", "--assets"}, {});
  args.ExpectPositionals(0, 0, "no positional arguments");
  UseSettings(args);

  PackSources sources;
  sources.content = args.Value("--content");
  if (!fs::is_directory(sources.content)) throw UsageError(sources.content.string() + " is not a folder");
  const fs::path out = args.Value("--out");
  sources.bundles = args.Value("--bundles", (sources.content / "bundles.json").string());
  sources.assets = args.Value("--assets", out.string());
  sources.modules = ModulesOf(argv);
  const PackPlan plan = MakePackPlan(sources);

  const std::string configFolder = Rez2AESTool::GetHXFileName("Config");
  const fs::path packaged = out / Rez2AESTool::GetHXFileName("Offline2B");
  const fs::path builtIn = out / "Resources" / configFolder;
  fs::create_directories(out);
  const fs::path packagedNew = Fresh(packaged);
  const fs::path builtInNew = Fresh(builtIn);
  try {
    Write(plan, packagedNew, builtInNew, configFolder);
  } catch (...) {
    std::error_code ec;
    fs::remove_all(packagedNew, ec);
    fs::remove_all(builtInNew, ec);
    throw;
  }
  SwapIn(packagedNew, packaged);
  SwapIn(builtInNew, builtIn);
  if (!plan.bootModule.empty()) {
    const Rez2::Bytes boot = ReadFile(plan.bootModule);
    WriteFile(out / (plan.bootModuleName + ".dll.bytes"), boot);
    WriteFile(out / (plan.bootModuleName + ".dll.sha256"), FromText(Platform::Crypto::ToHex(Platform::Crypto::Sha256(boot))));
  }
  for (const auto& [name, text] : plan.metadata) WriteFile(out / (name + ".bytes"), FromText(text));

  std::cout << "packed " << plan.configs.size() << " configuration files and " << plan.bundles.size()
            << " bundles into " << out.string() << "\n";
  return 0;
}

}  // namespace Rez2Pack
