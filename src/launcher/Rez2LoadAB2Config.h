// Where content comes from and under which names it is stored: the web mode, the file mode,
// the platform folder and the URL rules of each source.
#pragma once

#include <string>

#include "platform/engine/ResetHooks.h"

namespace Rez2 {

enum class Rez2WebMode { Local = 0, AWS = 1, Offline2B = 2 };
enum class Rez2FileMode { PT = 0, HX = 1 };

class Rez2LoadAB2Config {
 public:
  static Rez2WebMode Mode;
  static Rez2FileMode FileMode;
  // The first folder level of versioned content; the running platform's name until set.
  static std::string PlatformName();

  static void SetConfig(const std::string& platform, Rez2WebMode mode);
  static void SetOffline2BConfig();
  static void SetFileMode(Rez2FileMode mode);

  // The stored name of a logical name under the current file mode.
  static std::string GetFileName(const std::string& name);

  static std::string GetURL(const std::string& name);
  static std::string GetVersionFolderURL(const std::string& name);
  static std::string GetPlatformFolderURL(const std::string& name);
  static std::string GetRootFolderUrl(const std::string& name);
  // A file URI of the packaged-content folder inside the read-only application data.
  static std::string GetFolderURI(const std::string& name);
  // The plain file server's base URL (web table "本地服务地址").
  static std::string File_URL();
  // A base URL given on the command line or in the settings takes the web table's place
  // (empty: the web table again). Trailing slashes are dropped.
  static void SetFileUrl(const std::string& url);
  // The content cache folder (Rez2Environment::CachePath) joined with `fname`.
  static std::string GetFilePath(const std::string& fname);

  // Always-hashed stored names.
  static std::string Manifest();
  static std::string Offline2BName();

 private:
  static std::string platform_;
  static std::string fileUrlOverride_;
  // The AWS source, hashed names and the machine's platform again (on Application::Reset()).
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace Rez2
