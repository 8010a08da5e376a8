/*
 * Builds the data folder's packaged content in one run. Settings are loaded first, as they carry
 * the parameters for stored names and content keys. Then the whole plan is checked, and both
 * content trees are built in new folders and swapped in. The boot module, its digest and the
 * metadata files follow, written one by one straight into the output folder.
 */
#include "Pack.h"

#include <filesystem>
#include <iostream>

#include "Args.h"
#include "Commands.h"
#include "Files.h"
#include "PackPlan.h"
#include "Release.h"
#include "launcher/Rez2AESTool.h"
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

int Pack(const std::vector<std::string>& argv) {
  Args args(WithoutModules(argv), {"--settings", "--content", "--out", "--bundles", "--assets"}, {});
  args.ExpectPositionals(0, 0, "no positional arguments");
  UseSettings(args);
  const fs::path out = args.Value("--out");
  // The output folder doubles as the asset folder when --assets is not given.
  const PackPlan plan = MakePackPlan(SourcesOf(args, argv, out));

  const std::string configFolder = Rez2AESTool::GetHXFileName("Config");
  const fs::path packaged = out / Rez2AESTool::GetHXFileName("Offline2B");
  const fs::path builtIn = out / "Resources" / configFolder;
  fs::create_directories(out);
  const fs::path packagedNew = Fresh(packaged);
  const fs::path builtInNew = Fresh(builtIn);
  // A failure while building removes both new trees and rethrows, so the packaged content already
  // in place stays as it was.
  try {
    WriteRelease(plan, packagedNew);
    for (const auto& config : plan.configs) WriteFile(builtInNew / ConfigFileName(config), SealConfig(config));
  } catch (...) {
    std::error_code ec;
    // The error code keeps a failed cleanup from replacing the exception that is being passed on.
    fs::remove_all(packagedNew, ec);
    fs::remove_all(builtInNew, ec);
    throw;
  }
  // Both trees are complete by now, so neither swap can bring in a half-built one.
  SwapIn(packagedNew, packaged);
  SwapIn(builtInNew, builtIn);
  if (!plan.bootModule.empty()) {
    // Read once, so that the digest is of exactly the bytes written beside it.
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
