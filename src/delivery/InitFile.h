// The release's init file: the code modules, content bundles and start-up objects to load.
// Each list is read on its own, so a missing or malformed member fails only its own step.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BINGO {

class InitFile {
 public:
  // Throws std::runtime_error when the text is not a JSON object.
  static InitFile Parse(const std::string& text);

  // The names of a member; throws std::runtime_error when it is missing or not a list of texts.
  std::vector<std::string> Names(const std::string& member) const;
  std::vector<std::string> dllNames() const { return Names("dllNames"); }
  std::vector<std::string> abNames() const { return Names("abNames"); }
  std::vector<std::string> initNames() const { return Names("initNames"); }
  std::string ToString() const { return json_.dump(); }

 private:
  nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace BINGO
