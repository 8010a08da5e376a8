/*
 * Turns bundles.json and the folders it names into a checked PackPlan, reading files but writing
 * none. MakePackPlan parses the JSON, gathers the configuration files, then goes over the bundles
 * twice: once to collect their names and the code modules, once to build their entries, because
 * the init file may refer to any of them. Reader carries the file name for error messages and
 * checks every list of names. The first fault found ends the run with a UsageError, so a plan that
 * is returned has passed all the checks.
 */
#include "PackPlan.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Args.h"
#include "Files.h"
#include "launcher/Rez2Csv.h"

namespace Rez2Pack {
namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// A name that can be an archive entry or a file name: letters, digits and "._-" only.
bool IsPlainName(const std::string& name) {
  // Both dot names consist of allowed characters but mean folders, so they are refused by name.
  if (name.empty() || name == "." || name == "..") return false;
  // The parameter is an unsigned char because std::isalnum is undefined for negative values, which
  // a plain char can give for bytes above 127.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

// "UI/Coin": plain names joined by "/".
bool IsPlainPath(const std::string& path) {
  // Checks piece by piece. For "UI/Coin" the slash is at 2, so "UI" is checked and from becomes 3;
  // the next search finds none, substr stops at the end of the string and "Coin" is the last
  // piece. A leading, trailing or doubled slash leaves an empty piece, which fails.
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = path.find('/', from);
    if (!IsPlainName(path.substr(from, slash - from))) return false;
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

// Ties checks to the file they are about, so that each message names the file, the member and the
// reason.
class Reader {
 public:
  explicit Reader(fs::path file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& why) const {
    throw UsageError(file_.string() + ": " + where + ": " + why);
  }

  // Returns the names in the order listed. A null node gives an empty list, which is how callers
  // treat a missing member as optional: they pass a null default. With paths set, names may
  // contain "/".
  std::vector<std::string> Names(const ordered_json& node, const std::string& where, bool paths = false) const {
    if (node.is_null()) return {};
    if (!node.is_array()) Fail(where, "must be a list of names");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& item : node) {
      if (!item.is_string()) Fail(where, "must be a list of names");
      const std::string name = item.get<std::string>();
      if (!(paths ? IsPlainPath(name) : IsPlainName(name))) Fail(where, "\"" + name + "\" is not a plain name");
      if (!seen.insert(name).second) Fail(where, "\"" + name + "\" is listed twice");
      names.push_back(name);
    }
    return names;
  }

 private:
  fs::path file_;
};

// Collects the .csv files directly inside each listed folder, without going into subfolders.
// Folders keep their listed order and files are sorted within each.
std::vector<ConfigFile> ConfigsOf(const Reader& r, const PackSources& s, const ordered_json& folders) {
  std::vector<ConfigFile> configs;
  // Shared by all folders, because a file is known by its stem alone: Item.csv in two folders
  // would be two files named Item, and is refused.
  std::set<std::string> seen;
  for (const std::string& folder : r.Names(folders, "configs")) {
    const fs::path dir = s.content / folder;
    if (!fs::is_directory(dir)) r.Fail("configs", dir.string() + " is not a folder");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() == ".csv") files.push_back(e.path());
    // A directory iterator gives no fixed order; sorting makes the plan the same on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      const std::string name = path.stem().string();
      if (!IsPlainName(name)) r.Fail("configs", path.string() + " has no plain name");
      if (!seen.insert(name).second) r.Fail("configs", "two configuration files are named " + name);
      const std::string text = ReadText(path);
      // The parsed table is thrown away. Parsing here only makes a malformed or empty table stop
      // the run early, with its path in the message.
      try {
        if (Rez2::ParseCsv(text).empty()) throw std::runtime_error("no header line");
      } catch (const std::exception& e) {
        throw UsageError(path.string() + ": " + e.what());
      }
      configs.push_back({name, path});
    }
  }
  return configs;
}

// A template's text: the layout file when it exists, else its inline form in bundles.json.
std::string TemplateText(const Reader& r, const PackSources& s, const ordered_json& root, const std::string& name,
                         const std::string& where) {
  const fs::path file = s.content / "layouts" / (name + ".json");
  if (fs::exists(file)) {
    const std::string text = ReadText(file);
    // accept must come first: it reports bad JSON as false where parse would throw, and the short
    // circuit then skips parse.
    if (!ordered_json::accept(text) || !ordered_json::parse(text).is_object())
      throw UsageError(file.string() + ": a template must be a JSON object");
    return text;
  }
  // "templates" is searched before "placeholders", so a name in both takes the former. Sections
  // that are absent act as empty objects.
  for (const char* section : {"templates", "placeholders"}) {
    const auto& inline_ = root.value(section, ordered_json::object());
    if (inline_.contains(name)) {
      if (!inline_[name].is_object()) r.Fail(std::string(section) + "." + name, "a template must be a JSON object");
      // ordered_json keeps the members in the order they have in bundles.json, so the dumped text
      // follows the source.
      return inline_[name].dump(2) + "\n";
    }
  }
  r.Fail(where, "no template " + name + " (neither " + file.string() + " nor an inline one)");
}

// Builds the init file and adds it to the init bundle's entries. Every name must resolve: modules
// against the code bundle, bundles against the full set of bundle names, templates against the
// init bundle's own list. All three members must be present, though a list may be empty.
void AddInitFile(const Reader& r, const ordered_json& init, const std::set<std::string>& bundleNames,
                 const std::set<std::string>& modules, const std::vector<std::string>& templates, BundlePlan& plan) {
  if (!init.is_object()) r.Fail("init", "must be an object with dllNames, abNames and initNames");
  ordered_json file = ordered_json::object();
  for (const char* member : {"dllNames", "abNames", "initNames"}) {
    const std::string where = std::string("init.") + member;
    if (!init.contains(member)) r.Fail(where, "is missing");
    const auto names = r.Names(init[member], where);
    for (const auto& n : names) {
      const std::string m = member;
      if (m == "dllNames" && !modules.contains(n)) r.Fail(where, n + " is not a module of the code bundle");
      if (m == "abNames" && !bundleNames.contains(n)) r.Fail(where, n + " is not a bundle");
      if (m == "initNames" && std::find(templates.begin(), templates.end(), n) == templates.end())
        r.Fail(where, n + " is not a template of the init bundle");
    }
    // Members are written in the fixed order of the loop, whatever order bundles.json has them in.
    file[member] = names;
  }
  plan.entries.push_back({kInitFile, {}, file.dump(2) + "\n"});
}

}  // namespace

PackPlan MakePackPlan(const PackSources& s) {
  const Reader r(s.bundles);
  const std::string text = ReadText(s.bundles);
  ordered_json root;
  try {
    root = ordered_json::parse(text);
  } catch (const std::exception& e) {
    throw UsageError(s.bundles.string() + ": not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) r.Fail("top level", "must be an object");

  PackPlan plan;
  // A missing "configs" becomes null and so yields no configuration files, whereas "bundles" below
  // is required.
  plan.configs = ConfigsOf(r, s, root.value("configs", ordered_json()));

  const auto& bundles = root.value("bundles", ordered_json());
  if (!bundles.is_array() || bundles.empty()) r.Fail("bundles", "must be a list of bundles");
  // The first pass fills these sets before any entry is built, so an init bundle listed first can
  // still name a bundle that comes after it.
  std::set<std::string> bundleNames, codeModules;
  for (const auto& b : bundles) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) r.Fail("bundles", "each bundle needs a name");
    const std::string name = b["name"].get<std::string>();
    if (!IsPlainName(name)) r.Fail("bundles", "\"" + name + "\" is not a plain name");
    if (!bundleNames.insert(name).second) r.Fail("bundles", name + " is listed twice");
    if (name == kCodeBundle)
      for (const auto& m : r.Names(b.value("modules", ordered_json()), name + ".modules")) codeModules.insert(m);
  }
  // Each of these two must appear exactly once: repeats were refused in the loop above, absence is
  // refused here.
  if (!bundleNames.contains(kInitBundle)) r.Fail("bundles", "the init bundle \"init\" is missing");
  if (!bundleNames.contains(kCodeBundle)) r.Fail("bundles", "the code bundle \"_dll\" is missing");

  // The second pass can read names without checking them again. Entries go in as templates,
  // sprites, modules, then the init file; their prefixes and suffixes differ by kind and each list
  // refuses repeats, so entry names within a bundle cannot collide.
  for (const auto& b : bundles) {
    BundlePlan bundle{b["name"].get<std::string>(), {}};
    const std::string& name = bundle.name;
    // Unknown members are errors, so a misspelt "sprite" stops the run instead of silently
    // dropping the images. "init" is accepted in the init bundle alone.
    for (const auto& key : b.items())
      if (key.key() != "name" && key.key() != "templates" && key.key() != "sprites" && key.key() != "modules" &&
          !(key.key() == "init" && name == kInitBundle))
        r.Fail(name, "unknown member \"" + key.key() + "\"");
    if (b.contains("modules") && name != kCodeBundle) r.Fail(name, "only the code bundle carries modules");

    const auto templates = r.Names(b.value("templates", ordered_json()), name + ".templates");
    for (const auto& t : templates)
      bundle.entries.push_back({"layouts/" + t + ".json", {}, TemplateText(r, s, root, t, name + ".templates")});
    // Sprite names may hold folders: "UI/Coin" becomes the entry "Sprites/UI/Coin.png", read from
    // the same relative path below the assets folder.
    for (const auto& sprite : r.Names(b.value("sprites", ordered_json()), name + ".sprites", true)) {
      const std::string entry = "Sprites/" + sprite + ".png";
      const fs::path file = s.assets / entry;
      if (!fs::exists(file)) r.Fail(name + ".sprites", file.string() + " is missing (is the content built?)");
      bundle.entries.push_back({entry, file, {}});
    }
    for (const auto& m : r.Names(b.value("modules", ordered_json()), name + ".modules")) {
      // bundles.json says which modules are carried, the command line where each was built; a name
      // without a path is an error.
      auto it = s.modules.find(m);
      if (it == s.modules.end()) r.Fail(name + ".modules", "module " + m + " is not given (--module " + m + "=PATH)");
      bundle.entries.push_back({m + ".dll.bytes", it->second, {}});
    }
    // Runs after the templates are read, since initNames is checked against them. A missing "init"
    // arrives as null and is refused there.
    if (name == kInitBundle) AddInitFile(r, b.value("init", ordered_json()), bundleNames, codeModules, templates, bundle);
    if (bundle.entries.empty()) r.Fail(name, "a bundle needs at least one entry");
    plan.bundles.push_back(std::move(bundle));
  }

  // Optional; without it bootModule stays empty and Pack writes neither the module nor its digest.
  // The module needs a given path but need not be in the code bundle.
  if (root.contains("bootModule")) {
    const auto& boot = root["bootModule"];
    if (!boot.is_string() || !IsPlainName(boot.get<std::string>())) r.Fail("bootModule", "must be a module name");
    plan.bootModuleName = boot.get<std::string>();
    auto it = s.modules.find(plan.bootModuleName);
    if (it == s.modules.end())
      r.Fail("bootModule", "module " + plan.bootModuleName + " is not given (--module NAME=PATH)");
    plan.bootModule = it->second;
  }
  const auto& metadata = root.value("metadata", ordered_json::object());
  if (!metadata.is_object()) r.Fail("metadata", "must map file names to type lists");
  for (const auto& item : metadata.items()) {
    if (!IsPlainName(item.key())) r.Fail("metadata", "\"" + item.key() + "\" is not a plain name");
    // Each text is this header line followed by one type per line: a list of A and B gives the
    // header, "A" and "B", each ended by a newline. An empty list leaves the header alone.
    std::string text = "REZ2-METADATA 1\n";
    for (const auto& type : r.Names(item.value(), "metadata." + item.key())) text += type + "\n";
    plan.metadata[item.key()] = text;
  }
  return plan;
}

}  // namespace Rez2Pack
