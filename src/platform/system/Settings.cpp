/*
 * Keeps one parsed JSON settings file in process-wide state and answers lookups by slash-separated
 * path. Load fills the state; the getters go through Find, which walks the tree, and then through
 * a Read function that checks the type before converting. A getter without a fallback throws when
 * the path leads nowhere, while one with a fallback returns it. References from Get, Root and Path
 * point into the shared state, so they should not be kept across a later Load or Clear.
 */
#include "platform/system/Settings.h"

#include <charconv>
#include <limits>

#include "platform/system/ContentFiles.h"

namespace Platform {
namespace {

struct SettingsState {
  nlohmann::json root;
  std::filesystem::path path;
  bool loaded = false;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

std::string Where(std::string_view path) {
  return State().path.string() + ": '" + std::string(path) + "'";
}

// Null when the path leads nowhere.
const nlohmann::json* Find(std::string_view path) {
  const SettingsState& s = State();
  if (!s.loaded) throw SettingsError("Settings: no settings file loaded");
  const nlohmann::json* node = &s.root;
  // The leading slash is optional, and an empty path yields the root itself.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Each round cuts off one part: "units/2/name" looks up "units", then element 2 of that array,
  // then "name".
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (node->is_object()) {
      const auto it = node->find(part);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      size_t index = 0;
      const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
      // The whole part must be a number within the array, so "2x", "-1" and an empty part lead
      // nowhere.
      if (ec != std::errc() || end != part.data() + part.size() || index >= node->size())
        return nullptr;
      node = &(*node)[index];
    } else {
      return nullptr;
    }
  }
  return node;
}

const nlohmann::json& Require(std::string_view path) {
  const nlohmann::json* node = Find(path);
  if (!node) throw SettingsError("Settings: missing " + Where(path));
  return *node;
}

std::string ReadString(const nlohmann::json& node, std::string_view path) {
  if (!node.is_string()) throw SettingsError("Settings: not a string: " + Where(path));
  return node.get<std::string>();
}

int ReadInt(const nlohmann::json& node, std::string_view path) {
  // Checked as 64 bits before narrowing, so 3000000000 is refused rather than wrapped. A value
  // written as 3.0 is refused too, since it parses as a floating-point number.
  if (!node.is_number_integer() || node.get<int64_t>() < std::numeric_limits<int>::min() ||
      node.get<int64_t>() > std::numeric_limits<int>::max())
    throw SettingsError("Settings: not a 32-bit integer: " + Where(path));
  return node.get<int>();
}

bool ReadBool(const nlohmann::json& node, std::string_view path) {
  if (!node.is_boolean()) throw SettingsError("Settings: not true or false: " + Where(path));
  return node.get<bool>();
}

}  // namespace

void Settings::Load(const std::filesystem::path& path) {
  std::string why;
  const auto text = ContentFiles::TryReadFile(path, &why);
  if (!text) throw SettingsError("Settings: cannot read " + why);

  // Parsed and checked in a local first, so a failed Load leaves the previously loaded settings in
  // place.
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number too large
    throw SettingsError("Settings: " + path.string() + " is not valid JSON: " + e.what());
  }
  if (!root.is_object())
    throw SettingsError("Settings: " + path.string() + " must hold a JSON object");

  SettingsState& s = State();
  s.root = std::move(root);
  s.path = path;
  s.loaded = true;
}

bool Settings::IsLoaded() { return State().loaded; }

const std::filesystem::path& Settings::Path() { return State().path; }

void Settings::Clear() { State() = SettingsState{}; }

// The IsLoaded test comes first because Find throws when nothing is loaded. A key whose value is
// null still counts as present.
bool Settings::Has(std::string_view path) { return IsLoaded() && Find(path) != nullptr; }

const nlohmann::json& Settings::Get(std::string_view path) { return Require(path); }

std::string Settings::GetString(std::string_view path) { return ReadString(Require(path), path); }

int Settings::GetInt(std::string_view path) { return ReadInt(Require(path), path); }

bool Settings::GetBool(std::string_view path) { return ReadBool(Require(path), path); }

// The fallback covers only a missing path. A value of the wrong type, null included, still throws,
// as does asking before a file is loaded; the int and bool versions behave the same way.
std::string Settings::GetString(std::string_view path, std::string_view fallback) {
  const nlohmann::json* node = Find(path);
  return node ? ReadString(*node, path) : std::string(fallback);
}

int Settings::GetInt(std::string_view path, int fallback) {
  const nlohmann::json* node = Find(path);
  return node ? ReadInt(*node, path) : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) {
  const nlohmann::json* node = Find(path);
  return node ? ReadBool(*node, path) : fallback;
}

const nlohmann::json& Settings::Root() {
  if (!IsLoaded()) throw SettingsError("Settings: no settings file loaded");
  return State().root;
}

}  // namespace Platform
