// Record texts: a record lists its fields once (VisitFields) and these visitors write them
// as a JSON object in that order, or read them back. Reading ignores unknown members, keeps
// the value of a missing one, and keeps the value of a member of the wrong type while
// noting it as a problem.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace BINGO {

using RecordJsonValue = nlohmann::ordered_json;

// Converts records to JSON and back by walking the field list in VisitFields, with each field's
// C++ type choosing the conversion at compile time. Nested records and lists recurse through the
// same functions. Writer and reader hold references to the JSON value, and the reader also to the
// problem list, so these must outlive them. A type the writer handles needs a matching branch in
// the reader, or saved values will not load.
class RecordWriter {
 public:
  // Starting from an object makes a record without fields come out as {} and not as null.
  explicit RecordWriter(RecordJsonValue& out) : out_(out) { out_ = RecordJsonValue::object(); }

  template <class T>
  void operator()(const char* name, const T& value) {
    out_[name] = ToJson(value);
  }

  template <class T>
  static RecordJsonValue ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // An unset optional is written as null, which keeps it distinct from an empty text when read
      // back.
      return value ? RecordJsonValue(*value) : RecordJsonValue(nullptr);
    } else if constexpr (requires(T& t, RecordWriter& w) { t.VisitFields(w); }) {
      RecordJsonValue object;
      RecordWriter writer(object);
      // VisitFields is not const because the reader uses it too. The writer takes each field by
      // const reference, so the record is not changed.
      const_cast<T&>(value).VisitFields(writer);
      return object;
    } else if constexpr (requires { value.begin(); value.size(); } && !std::is_same_v<T, std::string>) {
      // Strings also have begin and size, so the condition excludes them; otherwise a text would
      // become a list of character codes. An empty list is written as [].
      RecordJsonValue list = RecordJsonValue::array();
      for (const auto& item : value) list.push_back(ToJson(item));
      return list;
    } else {
      return RecordJsonValue(value);
    }
  }

 private:
  RecordJsonValue& out_;
};

class RecordReader {
 public:
  RecordReader(const RecordJsonValue& in, std::vector<std::string>& problems, std::string path = {})
      : in_(in), problems_(problems), path_(std::move(path)) {}

  template <class T>
  void operator()(const char* name, T& value) {
    const auto it = in_.find(name);
    if (it == in_.end()) return;
    if (!FromJson(*it, value, path_ + name)) problems_.push_back(path_ + name);
  }

  // Reads `json` into `value`; false (value untouched, or partly read for records) when a
  // type does not fit.
  template <class T>
  bool FromJson(const RecordJsonValue& json, T& value, const std::string& path) {
    // This comes before the integer branch because bool is an integral type too; there, true and
    // false would be refused.
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return false;
      value = json.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      // The number is checked against the range of int but not against the enumerators, so an
      // unknown number is still accepted.
      int v = 0;
      if (!FromJson(json, v, path)) return false;
      value = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      if (!json.is_number_integer()) return false;
      // The parser holds non-negative integers as unsigned, and comparing them unsigned avoids a
      // wrap to negative for very large ones. For an int field 3000000000 exceeds 2147483647 and
      // is refused.
      if (json.is_number_unsigned()) {
        const auto u = json.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(u);
        return true;
      }
      const auto v = json.get<int64_t>();
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
      value = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      // Whole numbers are accepted too, so a stored 3 reads as 3.0.
      if (!json.is_number()) return false;
      value = json.get<T>();
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      // A plain string has no unset state, so null reads as empty text.
      if (json.is_null()) {
        value.clear();
        return true;
      }
      if (!json.is_string()) return false;
      value = json.get<std::string>();
      return true;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      if (json.is_null()) {
        value.reset();
        return true;
      }
      if (!json.is_string()) return false;
      value = json.get<std::string>();
      return true;
    } else if constexpr (requires(T& t, RecordReader& r) { t.VisitFields(r); }) {
      if (!json.is_object()) return false;
      // Nested problems join the same list under a longer path, such as
      // "realReward.BingoCard_120". The result is still true, so one bad member does not cost the
      // record its other members.
      RecordReader nested(json, problems_, path + ".");
      value.VisitFields(nested);
      return true;
    } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); }) {
      if (!json.is_array()) return false;
      // Elements are collected apart, so a misfit leaves the old list whole: [1, "x", 3] read into
      // a list of int changes nothing. A record element with a bad member is kept and only noted.
      T list;
      for (size_t i = 0; i < json.size(); ++i) {
        typename T::value_type item{};
        if (!FromJson(json[i], item, path + "[" + std::to_string(i) + "]")) return false;
        list.push_back(std::move(item));
      }
      value = std::move(list);
      return true;
    } else {
      // Fixed-size arrays: as many elements as both have.
      if (!json.is_array()) return false;
      // Working on a copy keeps the array unchanged if an element does not fit. Two stored
      // elements read into an array of four replace the first two and leave the others.
      auto copy = value;
      for (size_t i = 0; i < json.size() && i < copy.size(); ++i)
        if (!FromJson(json[i], copy[i], path + "[" + std::to_string(i) + "]")) return false;
      value = copy;
      return true;
    }
  }

 private:
  const RecordJsonValue& in_;
  std::vector<std::string>& problems_;
  std::string path_;
};

template <class T>
std::string WriteRecordText(const T& record) {
  RecordJsonValue json;
  RecordWriter writer(json);
  const_cast<T&>(record).VisitFields(writer);
  // The text is compact, on one line. Bytes that are not valid UTF-8 are replaced, because the
  // default handler would throw and stop the save.
  return json.dump(-1, ' ', false, RecordJsonValue::error_handler_t::replace);
}

}  // namespace BINGO
