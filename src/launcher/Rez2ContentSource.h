// Where the loading sequence takes content from: the packaged folder (the default), a plain
// file server or the storage bucket. Chosen by the setting "contentSource" or the command
// line; part of the process's set-up, so Application::Reset() keeps it.
#pragma once

#include <optional>
#include <string>

namespace Rez2 {

struct Rez2ContentSource {
  enum class Kind { Packaged, Local, Storage };
  Kind kind = Kind::Packaged;
  std::string fileUrl;  // Local: the server's base URL; empty takes the web table's

  // "packaged", "local", "local=URL" (http or https) or "storage"; throws Rez2Error otherwise.
  static Rez2ContentSource Parse(const std::string& text);
  std::string ToString() const;

  // The command line's choice, else the setting's, else the packaged folder.
  static Rez2ContentSource Current();
  static void Choose(std::optional<Rez2ContentSource> source);

  // Sets the launcher's web mode (and the file server's URL) for this source.
  void Apply() const;

 private:
  static std::optional<Rez2ContentSource>& chosen();
};

}  // namespace Rez2
