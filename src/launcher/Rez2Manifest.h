// A manifest: stored bundle names mapped to version values (the SHA-256 of each stored
// file), in manifest order, with lookup by name.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Rez2 {

class Rez2Dic {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Parses manifest JSON. Malformed JSON throws Rez2Error; valid JSON that is not an object
  // gives none; a member whose value is not text throws Rez2Error. A repeated name keeps its
  // first position and its last value.
  static std::optional<Rez2Dic> Parse(const std::string& json);
  std::string ToJson() const;

  const std::string* Find(const std::string& name) const;
  bool Contains(const std::string& name) const { return Find(name) != nullptr; }
  void Set(const std::string& name, std::string value);
  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear();
  // Same names with the same values, in any order.
  bool operator==(const Rez2Dic& o) const;

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// The names of `remote`, in its order, that `local` lacks or holds with another value.
std::vector<std::string> ChangedNames(const Rez2Dic& remote, const Rez2Dic& local);

}  // namespace Rez2
