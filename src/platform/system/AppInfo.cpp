#include "platform/system/AppInfo.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace Platform {
namespace {

struct AppState {
  std::string identifier;
  std::string version;
  std::string productName;
  std::filesystem::path dataOverride;
  std::filesystem::path contentOverride;
};

AppState& State() {
  static AppState state;
  return state;
}

// The identifier names a folder, so it must be one plain path component.
void CheckIdentifier(std::string_view id) {
  bool ok = !id.empty() && id.front() != '.' && id.size() <= 200;
  for (const char c : id) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    ok = ok && allowed;
  }
  if (!ok)
    throw std::invalid_argument("AppInfo: application identifier \"" + std::string(id) +
                                "\" may hold only letters, digits, '.', '_' and '-'");
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir)
    return found->pw_dir;
  throw std::runtime_error("AppInfo: cannot find the home folder (HOME is not set)");
}

// The folder the XDG rules give, which earlier versions always used.
std::filesystem::path XdgDataFolder(const std::string& identifier) {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / identifier;
  return HomeFolder() / ".local" / "share" / identifier;
}

// SDL takes an XDG_DATA_HOME that is set as it is, even empty or relative.
bool SdlWouldMisreadXdgDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  return xdg && !std::filesystem::path(xdg).is_absolute();
}

// SDL's folder for the platform (the app's internal storage on Android), made by SDL; empty
// when SDL has none.
std::filesystem::path SdlPrefFolder(const std::string& identifier) {
  char* pref = SDL_GetPrefPath("", identifier.c_str());
  if (!pref) return {};
  std::string text = pref;
  SDL_free(pref);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// An existing folder at the XDG place is kept; otherwise SDL's preference folder, unless SDL
// would misread XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder(const std::string& identifier) {
  if (identifier.empty())
    throw std::logic_error("AppInfo: no data folder: set one or configure the identifier");
  std::optional<std::filesystem::path> xdg;
  try {
    xdg = XdgDataFolder(identifier);
  } catch (const std::runtime_error&) {
    // No home folder (as on a phone): SDL's folder is the only one.
  }
  std::error_code ec;
  if (xdg && (std::filesystem::is_directory(*xdg, ec) || SdlWouldMisreadXdgDataHome())) return *xdg;
  if (const auto pref = SdlPrefFolder(identifier); !pref.empty() && pref.is_absolute()) return pref;
  if (xdg) return *xdg;
  throw std::runtime_error(std::string("AppInfo: no data folder: ") + SDL_GetError());
}

bool HasDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name(driver);
  return name != "dummy" && name != "offscreen";
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Only web addresses go to the browser; white space and control characters are refused so
// the address reaches the opener as exactly one argument.
bool IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (StartsWithIgnoringCase(url, "https://"))
    rest = 8;
  else if (StartsWithIgnoringCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() == rest) return false;
  for (const char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

// The text with control characters shown as '?', so a refused address stays on one log line.
std::string Printable(std::string_view text) {
  std::string out(text.substr(0, 300));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

void AppInfo::Configure(const std::filesystem::path& settingsPath,
                        const std::filesystem::path& dataDir,
                        const std::filesystem::path& contentDir) {
  Settings::Load(settingsPath);
  const std::string identifier = Settings::GetString("applicationIdentifier");
  CheckIdentifier(identifier);
  AppState& s = State();
  s.identifier = identifier;
  s.version = Settings::GetString("versionText");
  s.productName = Settings::GetString("productName", identifier);
  if (!dataDir.empty()) s.dataOverride = dataDir;
  if (!contentDir.empty()) s.contentOverride = contentDir;
}

const std::string& AppInfo::identifier() { return State().identifier; }
const std::string& AppInfo::version() { return State().version; }
const std::string& AppInfo::productName() { return State().productName; }

std::string AppInfo::platformName() { return SDL_GetPlatform(); }

std::filesystem::path AppInfo::persistentDataPath() {
  const AppState& s = State();
  const std::filesystem::path folder =
      s.dataOverride.empty() ? DefaultDataFolder(s.identifier) : s.dataOverride;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder))
    throw std::runtime_error("AppInfo: cannot make the data folder " + folder.string() +
                             (ec ? ": " + ec.message() : std::string()));
  return folder;
}

std::filesystem::path AppInfo::streamingAssetsPath() {
  const AppState& s = State();
  if (!s.contentOverride.empty()) return s.contentOverride;
#ifdef __ANDROID__
  return {};  // the package's assets, which ContentFiles reads by relative name
#else
  std::filesystem::path base;
  if (char* sdlBase = SDL_GetBasePath()) {
    base = sdlBase;
    SDL_free(sdlBase);
  } else {
    base = std::filesystem::current_path();
  }
  return base / "data";
#endif
}

void AppInfo::SetIdentifier(std::string_view identifier) {
  if (!identifier.empty()) CheckIdentifier(identifier);
  State().identifier = identifier;
}

void AppInfo::SetVersion(std::string_view version) { State().version = version; }

void AppInfo::SetProductName(std::string_view name) { State().productName = name; }

void AppInfo::SetPersistentDataPath(const std::filesystem::path& path) {
  State().dataOverride = path;
}

void AppInfo::SetStreamingAssetsPath(const std::filesystem::path& path) {
  State().contentOverride = path;
}

void AppInfo::Reset() { State() = AppState{}; }

bool AppInfo::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warn("OpenURL: refused, not a web address: {}", Printable(url));
    return false;
  }
  if (!HasDisplay()) {
    Log::Info("OpenURL: {}", url);
    return false;
  }
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Warn("OpenURL: could not open {}: {}", url, SDL_GetError());
    return false;
  }
  Log::Info("OpenURL: {}", url);
  return true;
}

void AppInfo::Vibrate() { Log::Info("Vibrate"); }

}  // namespace Platform
