/*
 * Parses, writes and compares manifests that map names to text values in a fixed order. Parse
 * sends JSON events to Reader, which puts members straight into a Rez2Dic and records why it
 * stopped; Parse then turns those records into an exception, none or the dictionary. Inside
 * Rez2Dic, entries_ holds the pairs in order and index_ holds each name's position in it, so the
 * two must change together.
 */
#include "launcher/Rez2Manifest.h"

#include <nlohmann/json.hpp>

#include "launcher/Rez2Error.h"

namespace Rez2 {
namespace {

// Reads a flat object of text members straight into the dictionary, keeping member order.
class Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(Rez2Dic& out) : out_(out) {}
  bool null() override { return Scalar(false); }
  bool boolean(bool) override { return Scalar(false); }
  bool number_integer(number_integer_t) override { return Scalar(false); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(false); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(false); }
  bool string(string_t& val) override {
    // Depth 1 is the inside of the outermost object, the one place where a text is a manifest
    // value; other texts go through the rules of Scalar.
    if (depth_ == 1 && hasKey_) {
      out_.Set(key_, std::move(val));
      hasKey_ = false;
      return true;
    }
    return Scalar(false);
  }
  bool binary(binary_t&) override { return Scalar(false); }
  bool start_object(std::size_t) override {
    // The outermost object is accepted and raises the depth to 1. A further one is a member's
    // value and stops the parse, unless the document began as an array.
    if (depth_ == 0) isObject_ = true;
    else if (!Nested()) return false;
    ++depth_;
    return true;
  }
  bool key(string_t& val) override {
    key_ = val;
    hasKey_ = true;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    // A top-level array is read through to its end, so that a syntax error further on is still
    // reported as one.
    if (depth_ == 0) notObject_ = true;
    else if (!Nested()) return false;
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // Returning false ends the parse; the message is kept for Parse to throw.
    syntaxError_ = ex.what();
    return false;
  }

  bool isObject_ = false;
  bool notObject_ = false;
  std::string syntaxError_;
  std::string typeError_;

 private:
  bool Scalar(bool) {
    if (notObject_) return true;  // read to the end, then reported as no map
    // At depth 0 the whole document is a single value, such as 42, which is valid JSON but no map.
    if (depth_ == 0) {
      notObject_ = true;
      return true;
    }
    // key_ still holds the latest key, so {"a":"1","b":2} is reported with the name b.
    typeError_ = "manifest value of \"" + key_ + "\" is not text";
    return false;
  }
  bool Nested() {
    if (notObject_) return true;
    typeError_ = "manifest value of \"" + key_ + "\" is not text";
    return false;
  }
  Rez2Dic& out_;
  int depth_ = 0;
  std::string key_;
  bool hasKey_ = false;
};

}  // namespace

std::optional<Rez2Dic> Rez2Dic::Parse(const std::string& json) {
  Rez2Dic dic;
  Reader reader(dic);
  // The returned flag is not needed: each callback that answers false has filled syntaxError_ or
  // typeError_, and both are tested next.
  nlohmann::json::sax_parse(json, &reader);
  if (!reader.syntaxError_.empty()) throw Rez2Error("manifest is not valid JSON: " + reader.syntaxError_);
  if (!reader.typeError_.empty()) throw Rez2Error(reader.typeError_);
  if (!reader.isObject_ || reader.notObject_) return std::nullopt;
  return dic;
}

std::string Rez2Dic::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // ordered_json keeps the order of insertion, so the text follows entries_; the plain json type
  // would sort the names.
  for (const auto& [name, value] : entries_) json[name] = value;
  return json.dump();
}

const std::string* Rez2Dic::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void Rez2Dic::Set(const std::string& name, std::string value) {
  // The index offered is the position a new entry will get, so it is taken before the append.
  // emplace leaves a known name alone: setting a=1, b=2, a=3 results in a=3 at 0 and b=2 at 1.
  auto [it, added] = index_.emplace(name, entries_.size());
  if (added) entries_.emplace_back(name, std::move(value));
  else entries_[it->second].second = std::move(value);
}

bool Rez2Dic::operator==(const Rez2Dic& o) const {
  // Names are unique on both sides, so with equal sizes it is enough to find this side's entries
  // in the other.
  if (size() != o.size()) return false;
  for (const auto& [name, value] : entries_) {
    const std::string* other = o.Find(name);
    if (!other || *other != value) return false;
  }
  return true;
}

void Rez2Dic::clear() {
  entries_.clear();
  index_.clear();
}

// Names found only in local are not reported: remote a=1, b=2 against local a=1, b=9, c=3 gives
// just b.
std::vector<std::string> ChangedNames(const Rez2Dic& remote, const Rez2Dic& local) {
  std::vector<std::string> out;
  for (const auto& [name, value] : remote.Entries()) {
    const std::string* mine = local.Find(name);
    if (!mine || *mine != value) out.push_back(name);
  }
  return out;
}

}  // namespace Rez2
