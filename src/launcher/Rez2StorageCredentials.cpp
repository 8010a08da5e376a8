/*
 * Gathers the storage credential in two layers. FromFile fills the fields first, then each
 * non-empty environment variable overwrites its own field, so the two sources can be mixed. A file
 * that cannot be used is logged and leaves the fields empty, and the environment is still read.
 */
#include "launcher/Rez2StorageCredentials.h"

#include <sys/stat.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// Unset and empty variables both give "", so neither overrides a value from the file.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void FromFile(const std::string& path, Rez2StorageCredentials& out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    Platform::Log::Error("storage credentials file {} cannot be read", path);
    return;
  }
  // Any group or other bit refuses the file: 0640 fails, 0600 passes.
  if (st.st_mode & (S_IRWXG | S_IRWXO)) {
    Platform::Log::Error("storage credentials file {} is readable by others; not used (chmod 600 it)", path);
    return;
  }
  std::string why;
  const auto text = Platform::ContentFiles::TryReadFile(path, &why);
  if (!text) {
    Platform::Log::Error("storage credentials file cannot be read: {}", why);
    return;
  }
  // With exceptions off, bad JSON gives a discarded value, which is_object() rejects too.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Platform::Log::Error("storage credentials file {} is not a JSON object", path);
    return;
  }
  auto take = [&](const char* key, std::string& field) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) field = it->get<std::string>();
  };
  take("accessKeyId", out.accessKeyId);
  take("secretAccessKey", out.secretAccessKey);
  take("storageDomain", out.storageDomain);
}

}  // namespace

Rez2StorageCredentials Rez2StorageCredentials::FromEnvironment() {
  Rez2StorageCredentials c;
  if (const std::string file = Env("REZ2_CREDENTIALS_FILE"); !file.empty()) FromFile(file, c);
  if (auto v = Env("REZ2_AWS_ACCESS_KEY_ID"); !v.empty()) c.accessKeyId = v;
  if (auto v = Env("REZ2_AWS_SECRET_ACCESS_KEY"); !v.empty()) c.secretAccessKey = v;
  if (auto v = Env("REZ2_STORAGE_DOMAIN"); !v.empty()) c.storageDomain = v;
  return c;
}

}  // namespace Rez2
