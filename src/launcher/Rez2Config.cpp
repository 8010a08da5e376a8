/*
 * Turns enciphered configuration files into maps and keeps them after the first read. Both classes
 * go through ReadPlainConfig, which gets the text by logical name and deciphers it, and then parse
 * the result as JSON. They treat failure differently: Rez2Config throws and stays unloaded, while
 * Rez2SDKTokenDicer settles for an empty map.
 */
#include "launcher/Rez2Config.h"

#include <nlohmann/json.hpp>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

std::string ReadPlainConfig(const std::string& name) {
  return AesDecryptConfig::GetText(Rez2LoadConfig2Downloader::GetConfigText(name));
}

}  // namespace

const std::map<std::string, std::string>& Rez2Config::nConfig() {
  // Name matters only while nothing is loaded; changing it later does not reload.
  if (!mConfig) {
    const auto json = nlohmann::json::parse(ReadPlainConfig(Name));
    if (!json.is_object()) throw Rez2Error("configuration " + Name + " is not a JSON object");
    // Filled aside and stored only when complete, so a throw leaves mConfig unset and the next
    // call reads the file again.
    std::map<std::string, std::string> map;
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (!it.value().is_string()) throw Rez2Error("configuration " + Name + ": member " + it.key() + " is not text");
      map[it.key()] = it.value().get<std::string>();
    }
    mConfig = std::move(map);
  }
  return *mConfig;
}

std::string Rez2Config::GetValue(const std::string& key) {
  const auto& map = nConfig();
  auto it = map.find(key);
  if (it == map.end()) throw Rez2Error("configuration " + Name + " has no key " + key);
  return it->second;
}

void Rez2SDKTokenDicer::LoadConfig() {
  // Engaging mdic before the read drops the old tokens and makes a failure stick: Dic sees a
  // loaded, empty map and does not try again.
  mdic.emplace();
  try {
    mdic = DeserializeStringToDictionary(ReadPlainConfig(ConfigFile));
  } catch (const std::exception&) {
    mdic.emplace();
  }
}

const std::map<std::string, Rez2Token>& Rez2SDKTokenDicer::Dic() {
  if (!mdic) LoadConfig();
  return *mdic;
}

std::optional<std::string> Rez2SDKTokenDicer::GetKey(const std::string& id) {
  const auto& dic = Dic();
  auto it = dic.find(id);
  if (it == dic.end()) {
    Platform::Log::Error("读取配置的Key是空的: " + id);
    return std::nullopt;
  }
  return it->second.key;
}

void Rez2SDKTokenDicer::SetConfigFile(const std::string& configFile) {
  if (configFile == ConfigFile) return;
  ConfigFile = configFile;
  LoadConfig();
}

std::map<std::string, Rez2Token> Rez2SDKTokenDicer::DeserializeStringToDictionary(const std::string& jsonStr) {
  std::map<std::string, Rez2Token> out;
  if (jsonStr.empty()) return out;
  const auto json = nlohmann::json::parse(jsonStr);
  if (!json.is_object()) throw Rez2Error("token dictionary is not a JSON object");
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto& v = it.value();
    if (!v.is_object()) throw Rez2Error("token " + it.key() + " is not an object");
    Rez2Token token;
    // A missing or non-text member leaves its field empty, so GetKey can return an empty string
    // for a known id.
    if (auto t = v.find("tip"); t != v.end() && t->is_string()) token.tip = t->get<std::string>();
    if (auto k = v.find("key"); k != v.end() && k->is_string()) token.key = k->get<std::string>();
    out[it.key()] = std::move(token);
  }
  return out;
}

}  // namespace Rez2
