/*
 * Translates a content source between text, a value and the launcher's web mode. Current picks the
 * source, preferring one given to Choose over the setting, and Apply then writes it into
 * Rez2LoadAB2Config; nothing changes there until Apply is called.
 */
#include "launcher/Rez2ContentSource.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "platform/system/Settings.h"

namespace Rez2 {

Rez2ContentSource Rez2ContentSource::Parse(const std::string& text) {
  Rez2ContentSource source;
  if (text == "packaged") return source;
  if (text == "storage") {
    source.kind = Kind::Storage;
    return source;
  }
  if (text == "local" || text.rfind("local=", 0) == 0) {
    source.kind = Kind::Local;
    // The prefix local= is 6 characters, so local and a bare local= both leave fileUrl empty; in
    // longer text the URL starts at position 6.
    if (text.size() > 6) {
      source.fileUrl = text.substr(6);
      if (source.fileUrl.rfind("http://", 0) != 0 && source.fileUrl.rfind("https://", 0) != 0)
        throw Rez2Error("content source local=URL takes an http or https URL, not \"" + source.fileUrl + "\"");
    }
    return source;
  }
  throw Rez2Error("content source must be packaged, local, local=URL or storage, not \"" + text + "\"");
}

// For a source made by Parse, this text parses back to the same value.
std::string Rez2ContentSource::ToString() const {
  switch (kind) {
    case Kind::Packaged: return "packaged";
    case Kind::Storage: return "storage";
    case Kind::Local: return fileUrl.empty() ? "local" : "local=" + fileUrl;
  }
  return "packaged";
}

std::optional<Rez2ContentSource>& Rez2ContentSource::chosen() {
  static std::optional<Rez2ContentSource> source;
  return source;
}

// Passing an empty optional drops the choice, and Current reads the setting again.
void Rez2ContentSource::Choose(std::optional<Rez2ContentSource> source) { chosen() = std::move(source); }

Rez2ContentSource Rez2ContentSource::Current() {
  if (chosen()) return *chosen();
  return Parse(Platform::Settings::GetString("contentSource", "packaged"));
}

void Rez2ContentSource::Apply() const {
  switch (kind) {
    case Kind::Packaged:
      Rez2LoadAB2Config::SetOffline2BConfig();
      break;
    case Kind::Local:
      Rez2LoadAB2Config::Mode = Rez2WebMode::Local;
      // An empty URL is passed on as well, not skipped.
      Rez2LoadAB2Config::SetFileUrl(fileUrl);
      break;
    case Kind::Storage:
      Rez2LoadAB2Config::Mode = Rez2WebMode::AWS;
      break;
  }
}

}  // namespace Rez2
