/*
 * Prepares the launch by supplementing the metadata of the listed modules and then loading the
 * packaged code module, whose bytes must match the digest file beside it. Start wraps StartGame
 * and turns its exceptions into a log line and the text in error_; a direct caller of StartGame
 * receives the exception itself. Metadata problems are only logged, while a problem with the
 * packaged module ends the attempt.
 */
#include "launcher/Rez2LoadDll.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/crypto/Crypto.h"
#include "platform/modules/CodeModule.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// A file of the packaged read-only data by its relative name.
std::optional<Bytes> ReadFile(const std::string& file) {
  const auto bytes = Platform::ContentFiles::TryReadContent(file);
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

// "Boot.dll" is read as "Boot.dll.bytes". The digest file has no such extension, so StartGame
// reads it with ReadFile as "Boot.dll.sha256".
std::optional<Bytes> ReadPackaged(const std::string& file) { return ReadFile(file + ".bytes"); }

// The digest file's text without surrounding white space.
std::string Trimmed(const Bytes& bytes) {
  std::string text(bytes.begin(), bytes.end());
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // The second argument is a length, hence the + 1: in " ab\n" the first kept character is at 1
  // and the last at 2, which gives 2 - 1 + 1 = 2 characters.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void Rez2LoadDll::Start() {
  try {
    StartGame();
  } catch (const std::exception& e) {
    error_ = e.what();
    Platform::Log::Error("launch: {}", error_);
  }
}

void Rez2LoadDll::StartGame() {
  // Drops the message of an earlier attempt, so that a successful retry ends with an empty error.
  error_.clear();
  LoadMetadataForAOTAssemblies();
  const auto bytes = ReadPackaged(packagedModule);
  if (!bytes) throw Rez2Error("packaged code module " + packagedModule + ".bytes is missing");
  const auto digest = ReadFile(packagedModule + DigestSuffix);
  if (!digest) throw Rez2Error("packaged code module " + packagedModule + " has no digest file");
  const std::string found = Platform::Crypto::ToHex(Platform::Crypto::Sha256(*bytes));
  // This is an exact text comparison, so the letters in the digest file need the case that ToHex
  // writes. An empty digest file fails here as well.
  if (Trimmed(*digest) != found)
    throw Rez2Error("packaged code module " + packagedModule + " is damaged: its SHA-256 is " + found +
                    ", the digest file names " + Trimmed(*digest));
  try {
    // bootModule_ is assigned only after Load has returned, so a failed attempt leaves its earlier
    // value in place.
    bootModule_ = Platform::CodeModule::Load(Rez2LoadAB2Tool::ModuleKey(packagedModule), *bytes);
  } catch (const std::exception& e) {
    throw Rez2Error("packaged code module " + packagedModule + " does not load: " + e.what());
  }
  Platform::Log::Info("packaged code module {} loaded", packagedModule);
}

void Rez2LoadDll::LoadMetadataForAOTAssemblies() {
  const auto mode = Platform::MetadataMode::SuperSet;
  for (const auto& name : metadataModules) {
    const auto bytes = ReadPackaged(name);
    // A missing file gets a result of its own without calling the loader, so it is logged like
    // other failures and the loop goes on to the next name.
    const auto result = bytes ? Platform::LoadMetadataForAOTAssembly(name, *bytes, mode)
                              : Platform::MetadataResult::EMPTY_IMAGE;
    const std::string line = "LoadMetadataForAOTAssembly:" + name + ". mode:" + Platform::MetadataModeName(mode) +
                             " ret:" + Platform::MetadataResultName(result);
    // ALREADY_LOADED counts as success because StartGame can run again after a failure, when the
    // earlier attempt has already supplemented these modules.
    if (result == Platform::MetadataResult::OK || result == Platform::MetadataResult::ALREADY_LOADED)
      Platform::Log::Info(line);
    else
      Platform::Log::Error(line);
  }
}

}  // namespace Rez2
