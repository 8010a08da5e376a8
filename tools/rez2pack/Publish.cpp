/*
 * Publishes a release folder holding the same files in two layouts, then reports what changed
 * since the previous release. Publish checks the name, the plan and the key file before it writes.
 * It builds the local form first, with the configuration index, any signatures and the icons, and
 * derives the storage form from a listing of it, so the local form must be complete by then. The
 * finished folder is swapped in, and after that releases.txt is rewritten. Listing's relative
 * names are the keys shared by the storage layout, the comparison and the labels.
 */
#include "Publish.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "Args.h"
#include "Commands.h"
#include "Files.h"
#include "Keys.h"
#include "Release.h"
#include "launcher/Rez2ConfigIndex.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Signature.h"
#include "platform/system/AppInfo.h"

namespace Rez2Pack {
namespace fs = std::filesystem;
using Rez2::Rez2AESTool;

const char* const PublishHelp =
    "rez2pack publish --settings FILE --content DIR --assets DIR --out ROOT --release NAME\n"
    "                 [--platform NAME] [--bundles FILE] [--icons DIR] [--module NAME=PATH]...\n"
    "                 [--signing-key FILE]\n"
    "  Publishes a release of the same content as pack into ROOT/NAME, in both forms a content\n"
    "  source reads:\n"
    "    local/     the file server's: manifest, bundles, the configuration folder and Icon/\n"
    "               side by side (serve it and start the game with --content-source local=URL)\n"
    "    storage/   the bucket's: <platform>/<version>/ with manifest, bundles and the\n"
    "               configuration folder, and <platform>/Icon/ (platform and version stored\n"
    "               under their hashed names; --platform defaults to this machine's)\n"
    "  A second release goes beside the first; ROOT/releases.txt lists them in order, and the\n"
    "  files added, changed and removed against the previous release are printed. With a\n"
    "  signing key (--signing-key FILE or REZ2_SIGNING_KEY_FILE, owner-only; or the PEM text in\n"
    "  REZ2_SIGNING_KEY) the Ed25519 signatures of the manifest and of the configuration files'\n"
    "  index are published beside them.";

namespace {

// Every file below `folder` by relative name, with its digest.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A folder that does not exist counts as empty, so comparing with a release that is gone shows
  // every file as added.
  if (!fs::is_directory(folder)) return files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    // generic_string puts "/" between the parts on every platform, which the "Icon/" test and the
    // label keys rely on.
    files[fs::relative(e.path(), folder).generic_string()] =
        Platform::Crypto::ToHex(Platform::Crypto::Sha256File(e.path().string()));
  }
  return files;
}

// Stored names with the logical names they stand for, for the change report.
std::map<std::string, std::string> Labels(const PackPlan& plan) {
  // Keys must be spelled as Listing spells them, relative to the local folder. Files without an
  // entry, such as icons, are reported by stored name only.
  std::map<std::string, std::string> labels;
  const std::string config = Rez2AESTool::GetHXFileName("Config");
  for (const auto& c : plan.configs) labels[config + "/" + ConfigFileName(c)] = "table " + c.name;
  for (const auto& b : plan.bundles) labels[Rez2AESTool::GetHXFileName(b.name)] = "bundle " + b.name;
  labels[Rez2AESTool::GetHXFileName("manifest")] = "manifest";
  labels[Rez2::Rez2ReleaseSignature::SignatureName()] = "manifest signature";
  labels[Rez2::Rez2ConfigIndex::IndexName()] = "configuration index";
  labels[Rez2::Rez2ConfigIndex::SignatureName()] = "configuration index signature";
  return labels;
}

// Oldest first, one name per line. Without the file the list is empty, which makes the next
// release the first.
std::vector<std::string> ReleaseList(const fs::path& root) {
  std::vector<std::string> names;
  std::ifstream in(root / "releases.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

// Hard links where the file system has them: both forms hold the same bytes.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  std::error_code ec;
  // A failed link, for example on a file system without them, sets ec instead of throwing, and the
  // file is copied. Linked names share one file, so editing one in place would change the other
  // form too.
  fs::create_hard_link(from, to, ec);
  if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void Report(const std::string& release, const std::string& previous, const std::map<std::string, std::string>& before,
            const std::map<std::string, std::string>& after, const std::map<std::string, std::string>& labels) {
  // Added and changed files come first in name order, then removed ones. With A and B before, and
  // a different B and a new C after, the lines are changed B, added C, removed A, and unchanged
  // stays 0.
  std::vector<std::pair<std::string, std::string>> lines;
  int unchanged = 0;
  for (const auto& [name, digest] : after) {
    auto it = before.find(name);
    if (it == before.end()) lines.emplace_back("added", name);
    else if (it->second != digest) lines.emplace_back("changed", name);
    else ++unchanged;
  }
  for (const auto& [name, digest] : before)
    if (!after.contains(name)) lines.emplace_back("removed", name);
  auto count = [&](const std::string& what) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& l : lines) n += l.first == what;
    return n;
  };
  std::cout << "release " << release;
  if (previous.empty()) std::cout << " (first): " << after.size() << " files\n";
  else
    std::cout << " against " << previous << ": " << count("added") << " added, " << count("changed") << " changed, "
              << count("removed") << " removed, " << unchanged << " unchanged\n";
  // For a first release the total says enough, as every file would be listed as added.
  if (previous.empty()) return;
  for (const auto& [what, name] : lines) {
    auto label = labels.find(name);
    std::cout << "  " << what << " " << name << (label != labels.end() ? " (" + label->second + ")" : "") << "\n";
  }
}

// The configuration files' index (stored key -> SHA-256), signed with the manifest.
Rez2::Bytes WriteConfigIndex(const PackPlan& plan, const fs::path& folder) {
  // Digests are taken from the stored files, so WriteRelease must have filled the folder before
  // this runs. The returned bytes are exactly those written, and Publish signs them.
  Rez2::Rez2Dic index;
  const std::string configFolder = Rez2AESTool::GetHXFileName("Config");
  for (const auto& config : plan.configs) {
    // The key is also the file's path below the release folder, which lets the same string find
    // the file to hash.
    const std::string key = configFolder + "/" + ConfigFileName(config);
    index.Set(key, Platform::Crypto::ToHex(Platform::Crypto::Sha256File((folder / key).string())));
  }
  const Rez2::Bytes bytes = FromText(index.ToJson());
  WriteFile(folder / Rez2::Rez2ConfigIndex::IndexName(), bytes);
  return bytes;
}

// The name becomes a folder directly below the root and one line of releases.txt, so separators,
// line breaks and the dot names must not get through.
bool IsReleaseName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

int Publish(const std::vector<std::string>& argv) {
  Args args(WithoutModules(argv),
            {"--settings", "--content", "--assets", "--out", "--release", "--platform", "--bundles", "--icons",
             "--signing-key"},
            {});
  args.ExpectPositionals(0, 0, "no positional arguments");
  UseSettings(args);
  const std::string release = args.Value("--release");
  if (!IsReleaseName(release)) throw UsageError("--release takes a plain name (letters, digits, \"._-\"), not \"" + release + "\"");
  const fs::path root = args.Value("--out");
  const PackSources sources = SourcesOf(args, argv, args.Value("--assets"));
  const PackPlan plan = MakePackPlan(sources);
  // Read before any folder is made, so a key file that is missing or open to others stops the run
  // with nothing written. No key is not an error: the release is then unsigned.
  const auto key = SigningKeyPem(args);
  const std::string platform = args.Value("--platform", Platform::AppInfo::platformName());
  const fs::path icons = args.Value("--icons", (sources.content / "Icon").string());

  fs::create_directories(root);
  // Both forms are built here, apart from a release of the same name that may already exist.
  const fs::path fresh = Fresh(root / release);
  try {
    const fs::path local = fresh / "local";
    const Rez2::Bytes manifest = WriteRelease(plan, local);
    const Rez2::Bytes index = WriteConfigIndex(plan, local);
    if (key) {
      // Signs the very bytes that were written, as returned by the two writers, rather than
      // reading the files back.
      auto sign = [&](const Rez2::Bytes& bytes) {
        return FromText(Rez2::Rez2ReleaseSignature::SignatureText(Platform::Crypto::Ed25519Sign(*key, bytes)));
      };
      WriteFile(local / Rez2::Rez2ReleaseSignature::SignatureName(), sign(manifest));
      WriteFile(local / Rez2::Rez2ConfigIndex::SignatureName(), sign(index));
    }
    // The icon folder is optional, and only files directly inside it are taken. They must be in
    // place before the listing below, or the storage form would lack them.
    if (fs::is_directory(icons))
      for (const auto& e : fs::directory_iterator(icons))
        if (e.is_regular_file()) WriteFile(local / "Icon" / e.path().filename(), ReadFile(e.path()));
    const fs::path platformFolder = fresh / "storage" / Rez2AESTool::GetHXFileName(platform);
    const fs::path versionFolder = platformFolder / Rez2AESTool::GetHXFileName(Platform::AppInfo::version());
    // Icons sit beside the version folders, everything else inside one: "Icon/a.png" goes to the
    // platform folder's Icon/a.png, while the manifest goes below the hashed version name.
    for (const auto& [name, digest] : Listing(local)) {
      const bool icon = name.rfind("Icon/", 0) == 0;
      LinkOrCopy(local / name, (icon ? platformFolder : versionFolder) / name);
    }
  } catch (...) {
    // Removes the partial release and passes the first error on; neither an existing release nor
    // releases.txt has been touched yet.
    std::error_code ec;
    fs::remove_all(fresh, ec);
    throw;
  }

  std::vector<std::string> releases = ReleaseList(root);
  // Publishing a name again moves it to the end and never compares it with itself. With r1 and r2
  // listed, publishing r1 compares against r2 and leaves the order r2, r1.
  std::erase(releases, release);
  const std::string previous = releases.empty() ? "" : releases.back();
  const auto before = previous.empty() ? std::map<std::string, std::string>{} : Listing(root / previous / "local");
  SwapIn(fresh, root / release);
  releases.push_back(release);
  std::string list;
  for (const auto& r : releases) list += r + "\n";
  // Written after the swap, so the list gains the name only once its folder is in place.
  WriteFile(root / "releases.txt", FromText(list));

  Report(release, previous, before, Listing(root / release / "local"), Labels(plan));
  std::cout << "published " << plan.configs.size() << " configuration files and " << plan.bundles.size() << " bundles"
            << (key ? ", signed," : ", unsigned,") << " into " << (root / release).string() << "\n";
  return 0;
}

}  // namespace Rez2Pack
