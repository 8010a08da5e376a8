/*
 * Turns JSON members into the typed values of the table rows. The named readers go through Member
 * for the lookup and mostly through As for the conversion, and both report trouble through Fail,
 * so loaders see a TableError that says which member or value was wrong.
 */
#include "tables/BuiltinJson.h"

#include "tables/TableError.h"

namespace BINGO::Builtin {
namespace {

// Being noreturn lets value-returning readers end in this call without a return after it.
[[noreturn]] void Fail(std::string_view name, std::string_view why) {
  throw TableError("built-in rows: member \"" + std::string(name) + "\" " + std::string(why));
}

// Translates the JSON library's own exceptions, so a wrong type surfaces as the same error kind as
// a missing member.
template <class T>
T As(const Json& value, std::string_view name) {
  try {
    return value.get<T>();
  } catch (const nlohmann::json::exception& e) {
    Fail(name, e.what());
  }
}

}  // namespace

// Returns a reference into `object`, which must outlive its use.
const Json& Member(const Json& object, std::string_view name) {
  if (!object.is_object()) Fail(name, "is read from something that is not an object");
  auto it = object.find(name);
  if (it == object.end()) Fail(name, "is missing");
  return *it;
}

std::string String(const Json& o, std::string_view n) {
  const Json& v = Member(o, n);
  // Null reads as an empty string, but a missing member still fails.
  return v.is_null() ? std::string() : As<std::string>(v, n);
}
// The JSON library converts a fractional number by truncation, so 2.7 reads as 2.
int Int(const Json& o, std::string_view n) { return As<int>(Member(o, n), n); }
float Float(const Json& o, std::string_view n) { return As<float>(Member(o, n), n); }
bool Bool(const Json& o, std::string_view n) { return As<bool>(Member(o, n), n); }

RewardType Kind(const Json& value) {
  // A number is cast directly; only names are looked up.
  if (value.is_number_integer()) return static_cast<RewardType>(value.get<int>());
  if (value.is_string()) {
    if (auto kind = RewardTypeFromName(value.get<std::string>())) return *kind;
    Fail(value.get<std::string>(), "is not a reward kind");
  }
  // This overload has no member name to report, so the message carries the value itself as JSON
  // text.
  Fail(value.dump(), "is not a reward kind");
}

RewardType Kind(const Json& o, std::string_view n) { return Kind(Member(o, n)); }

std::vector<RewardType> Kinds(const Json& o, std::string_view n) {
  std::vector<RewardType> out;
  const Json& list = Member(o, n);
  if (!list.is_array()) Fail(n, "is not a list");
  // An empty list is accepted and gives an empty result; one bad element fails the whole list.
  for (const Json& v : list) out.push_back(Kind(v));
  return out;
}

Vector2Int IntPair(const Json& o, std::string_view n) {
  const auto v = As<std::vector<int>>(Member(o, n), n);
  // The length must match exactly: [5] and [1, 2, 3] both fail.
  if (v.size() != 2) Fail(n, "needs two numbers");
  return {v[0], v[1]};
}

FloatPair Floats2(const Json& o, std::string_view n) {
  const auto v = As<std::vector<float>>(Member(o, n), n);
  if (v.size() != 2) Fail(n, "needs two numbers");
  return {v[0], v[1]};
}

std::vector<int> Ints(const Json& o, std::string_view n) { return As<std::vector<int>>(Member(o, n), n); }
std::vector<float> Floats(const Json& o, std::string_view n) {
  return As<std::vector<float>>(Member(o, n), n);
}

Platform::Color Colour(const Json& o, std::string_view n) {
  const auto v = As<std::vector<float>>(Member(o, n), n);
  if (v.size() != 4) Fail(n, "needs four numbers r, g, b, a");
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace BINGO::Builtin
