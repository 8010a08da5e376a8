// Named JSON configurations and the SDK token dictionary, read from enciphered files.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Rez2 {

// A JSON object of string members, read from the logical file `Name` on first use.
class Rez2Config {
 public:
  std::string Name;

  Rez2Config() = default;
  explicit Rez2Config(std::string name) : Name(std::move(name)) {}

  // Loads on first use; throws when the file is missing, cannot be deciphered or is not a
  // JSON object of strings.
  const std::map<std::string, std::string>& nConfig();
  // Throws Rez2Error for a missing key.
  std::string GetValue(const std::string& key);

 private:
  std::optional<std::map<std::string, std::string>> mConfig;
};

struct Rez2Token {
  std::string tip;
  std::string key;
};

class Rez2SDKTokenDicer {
 public:
  std::string ConfigFile = "SDKTokenConfig";

  // Reads ConfigFile; any failure leaves an empty map without a report.
  void LoadConfig();
  const std::map<std::string, Rez2Token>& Dic();
  // The token's key; a missing id is logged ("读取配置的Key是空的: " + id) and gives none.
  std::optional<std::string> GetKey(const std::string& id);
  // Reloads only when the name differs.
  void SetConfigFile(const std::string& configFile);
  // Sets every field that `obj.Fields(visit)` lists, visit(name, std::optional<std::string>&),
  // to GetKey(name).
  template <class T>
  void UpdatetFields(T& obj) {
    obj.Fields([this](const char* name, std::optional<std::string>& field) { field = GetKey(name); });
  }
  template <class T>
  void UpdatetFields(T& obj, const std::string& configFile) {
    SetConfigFile(configFile);
    UpdatetFields(obj);
  }
  // Empty text gives an empty map; malformed JSON throws.
  static std::map<std::string, Rez2Token> DeserializeStringToDictionary(const std::string& jsonStr);

 private:
  std::optional<std::map<std::string, Rez2Token>> mdic;
};

}  // namespace Rez2
