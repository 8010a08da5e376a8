/*
 * Parses the init text once into a JSON object and checks each list when it is asked for, turning
 * every problem it detects into a std::runtime_error with a readable cause.
 */
#include "delivery/InitFile.h"

#include <stdexcept>

namespace BINGO {

InitFile InitFile::Parse(const std::string& text) {
  InitFile file;
  try {
    file.json_ = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("init file is not JSON: ") + e.what());
  }
  if (!file.json_.is_object()) throw std::runtime_error("init file is not a JSON object");
  return file;
}

// An empty list is valid and gives an empty vector. One wrong item rejects the whole list: ["a",
// 3] throws rather than returning "a".
std::vector<std::string> InitFile::Names(const std::string& member) const {
  auto it = json_.find(member);
  if (it == json_.end()) throw std::runtime_error("init file has no \"" + member + "\"");
  if (!it->is_array()) throw std::runtime_error("init file's \"" + member + "\" is not a list");
  std::vector<std::string> names;
  for (const auto& item : *it) {
    if (!item.is_string()) throw std::runtime_error("init file's \"" + member + "\" holds a value that is not a name");
    names.push_back(item.get<std::string>());
  }
  return names;
}

}  // namespace BINGO
