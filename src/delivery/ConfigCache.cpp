/*
 * Reads, checks and restores stored configuration copies by logical name. Key maps a name to its
 * place in the cache, and Decipher is the shared test of whether a copy is usable. An update can
 * take the old bytes with Read, test the new copy with Readable and hand the old bytes to Restore
 * on failure. PlainText tries the downloader's copy first and the built-in one second.
 */
#include "delivery/ConfigCache.h"

#include <filesystem>

#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace BINGO::ConfigCache {
namespace fs = std::filesystem;
using Rez2::Rez2LoadAB2Config;

namespace {

// An empty result counts as a failure, so callers can treat it like any other exception.
std::string Decipher(const std::string& stored, const std::string& name) {
  std::string text = Rez2::Rez2ConfigTool::GetOriginalText(stored);
  if (text.empty()) throw Rez2::Rez2Error("configuration " + name + " is empty");
  return text;
}

}  // namespace

std::string Key(const std::string& name) {
  return Rez2LoadAB2Config::GetFileName("Config") + "/" + Rez2LoadAB2Config::GetFileName(name) + ".bytes";
}

std::optional<Rez2::Bytes> Read(const std::string& name) {
  auto text = Platform::ContentFiles::TryReadFile(Rez2LoadAB2Config::GetFilePath(Key(name)));
  if (!text) return std::nullopt;
  // The bytes are returned as stored, not deciphered, so Restore can write them back unchanged.
  return Rez2::Bytes(text->begin(), text->end());
}

bool Readable(const std::string& name) {
  auto text = Platform::ContentFiles::TryReadFile(Rez2LoadAB2Config::GetFilePath(Key(name)));
  if (!text) return false;
  try {
    // The text is discarded, as only success matters here.
    Decipher(*text, name);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Restore(const std::string& name, const std::optional<Rez2::Bytes>& previous) {
  const std::string key = Key(name);
  if (previous) {
    // A failed write is logged but not reported to the caller.
    if (!Rez2::Rez2LoadAB2File::WriteCacheFile(key, *previous))
      Platform::Log::Error("configuration {}: the older cached copy could not be put back", name);
    return;
  }
  // With an error code, a removal that fails does not throw.
  std::error_code ec;
  fs::remove(Rez2LoadAB2Config::GetFilePath(key), ec);
}

std::string BuiltInPlainText(const std::string& name) {
  // Uses the same two stored names as Key, but without the .bytes ending.
  const std::string resource = Rez2LoadAB2Config::GetFileName("Config") + "/" + Rez2LoadAB2Config::GetFileName(name);
  auto text = Rez2::Rez2LoadConfig2Downloader::ReadBuiltInResource(resource);
  if (!text) throw Rez2::Rez2Error("configuration " + name + " has no built-in copy");
  return Decipher(*text, name);
}

std::string PlainText(const std::string& name) {
  try {
    // Fetching and deciphering are both inside the try, so either failure leads to the built-in
    // copy.
    return Decipher(Rez2::Rez2LoadConfig2Downloader::GetConfigText(name), name);
  } catch (const std::exception& e) {
    Platform::Log::Error("configuration {} cannot be read ({}); using the built-in copy", name, e.what());
  }
  // Outside the try, so if this copy fails as well the exception reaches the caller.
  return BuiltInPlainText(name);
}

}  // namespace BINGO::ConfigCache
