// Readers for the built-in table rows (content/builtin/*.json). Missing members and
// unknown kind names throw TableError with the member's name.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "basics/RewardType.h"
#include "tables/TableTypes.h"

namespace BINGO::Builtin {

using Json = nlohmann::json;

const Json& Member(const Json& object, std::string_view name);
std::string String(const Json& object, std::string_view name);
int Int(const Json& object, std::string_view name);
float Float(const Json& object, std::string_view name);
bool Bool(const Json& object, std::string_view name);
// A kind by member name ("Gold") or by number.
RewardType Kind(const Json& value);
RewardType Kind(const Json& object, std::string_view name);
std::vector<RewardType> Kinds(const Json& object, std::string_view name);
// [x, y]
Vector2Int IntPair(const Json& object, std::string_view name);
FloatPair Floats2(const Json& object, std::string_view name);
std::vector<int> Ints(const Json& object, std::string_view name);
std::vector<float> Floats(const Json& object, std::string_view name);
// [r, g, b, a] in 0..1
Platform::Color Colour(const Json& object, std::string_view name);
// An enumeration stored by number.
template <class E>
E Enum(const Json& object, std::string_view name) {
  return static_cast<E>(Int(object, name));
}

}  // namespace BINGO::Builtin
