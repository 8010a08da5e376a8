/*
 * Lets a component fill its fields from one JSON object. Each Field call looks its key up through
 * Value, checks the JSON type and assigns; a missing key leaves the field as it was. Value also
 * notes the key as known, which CheckNoUnknownKeys uses afterwards to refuse the rest. Object
 * references are only queued, in a list shared by all readers of a build, and BindAll resolves
 * that list once the whole tree exists.
 */
#include "platform/templates/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "platform/engine/Diagnostics.h"
#include "platform/resources/Resources.h"

namespace Platform {

// Escapes the key as JSON Pointer requires, so that a slash inside a key is not read as a new
// level: the key "a/b~c" is appended as "/a~1b~0c".
std::string PointerAppend(std::string_view pointer, std::string_view key) {
  std::string out(pointer);
  out += '/';
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string PointerAppend(std::string_view pointer, size_t index) {
  return std::string(pointer) + "/" + std::to_string(index);
}

bool ReadVector2(const TemplateJson& v, Vector2& out) {
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
  }
  if (v.is_object() && v.size() == 2 && v.contains("x") && v.contains("y") && v["x"].is_number() &&
      v["y"].is_number()) {
    out = {v["x"].get<float>(), v["y"].get<float>()};
    return true;
  }
  return false;
}

bool ReadColor(const TemplateJson& v, Color& out) {
  if (v.is_string()) return Color::TryParseHex(v.get_ref<const std::string&>().c_str(), out);
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  // Three numbers leave alpha at 1. The values are collected here first, so a bad element leaves
  // the caller's color unchanged.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    c[i] = v[i].get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// The JSON object and the pending list are held by reference and must outlive the reader; source
// and pointer are its own copies.
JsonFieldReader::JsonFieldReader(const TemplateJson& object, std::string source, std::string pointer,
                                 GameObject* root, std::vector<PendingReference>& pending)
    : object_(object), source_(std::move(source)), pointer_(std::move(pointer)), root_(root), pending_(pending) {}

// Call it after the component's Fields; before that visited_ is empty and any key not in the
// ignored set would be refused.
void JsonFieldReader::CheckNoUnknownKeys(const std::set<std::string>& ignored, std::string_view owner) const {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (ignored.contains(it.key()) || visited_.contains(it.key())) continue;
    Fail(it.key(), "unknown field of " + std::string(owner));
  }
}

// The name is recorded even when the key is absent. A null result means absent; an explicit JSON
// null comes back as a pointer to a null value, which Reference and Asset accept and the other
// field kinds refuse.
const TemplateJson* JsonFieldReader::Value(std::string_view name) {
  visited_.insert(std::string(name));
  auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

void JsonFieldReader::Fail(std::string_view name, std::string_view what) const {
  FailAt(PointerAppend(pointer_, name), what);
}

void JsonFieldReader::FailAt(const std::string& pointer, std::string_view what) const {
  throw TemplateError(source_, pointer, what);
}

// Accepts 3 and 3.0 but not 3.5 or "3". The caller passes the full pointer, so that list elements
// can be reported by index.
int64_t JsonFieldReader::ReadInteger(const std::string& at, const TemplateJson& v, int64_t min, int64_t max) const {
  if (v.is_number_integer()) {
    // The parser stores non-negative integers as unsigned. Without this test 18446744073709551615
    // would turn into -1 in the conversion below and pass the range check.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(max)) FailAt(at, "integer out of range");
    const int64_t i = v.get<int64_t>();
    if (i < min || i > max) FailAt(at, "integer out of range");
    return i;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::floor(d) != d) FailAt(at, "expected an integer, got " + v.dump());
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) FailAt(at, "integer out of range");
    return static_cast<int64_t>(d);
  }
  FailAt(at, "expected an integer, got " + v.dump());
}

void JsonFieldReader::Field(std::string_view name, bool& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_boolean()) Fail(name, "expected true or false, got " + j->dump());
  v = j->get<bool>();
}

void JsonFieldReader::Field(std::string_view name, int& v) {
  if (const TemplateJson* j = Value(name))
    v = static_cast<int>(ReadInteger(PointerAppend(pointer_, name), *j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void JsonFieldReader::Field(std::string_view name, int64_t& v) {
  if (const TemplateJson* j = Value(name))
    v = ReadInteger(PointerAppend(pointer_, name), *j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

void JsonFieldReader::Field(std::string_view name, float& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_number()) Fail(name, "expected a number, got " + j->dump());
  v = j->get<float>();
}

void JsonFieldReader::Field(std::string_view name, double& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_number()) Fail(name, "expected a number, got " + j->dump());
  v = j->get<double>();
}

void JsonFieldReader::Field(std::string_view name, std::string& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_string()) Fail(name, "expected a string, got " + j->dump());
  v = j->get<std::string>();
}

void JsonFieldReader::Field(std::string_view name, Vector2& v) {
  const TemplateJson* j = Value(name);
  if (j && !ReadVector2(*j, v)) Fail(name, "expected [x, y], got " + j->dump());
}

void JsonFieldReader::Field(std::string_view name, Color& v) {
  const TemplateJson* j = Value(name);
  if (j && !ReadColor(*j, v)) Fail(name, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], got " + j->dump());
}

void JsonFieldReader::Field(std::string_view name, std::vector<int>& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_array()) Fail(name, "expected a list of integers, got " + j->dump());
  // Filled aside and moved in at the end, so a bad element leaves v as it was, and a good list
  // replaces the old contents instead of adding to them.
  std::vector<int> out;
  for (size_t i = 0; i < j->size(); ++i)
    out.push_back(static_cast<int>(ReadInteger(PointerAppend(PointerAppend(pointer_, name), i), (*j)[i],
                                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  v = std::move(out);
}

void JsonFieldReader::Field(std::string_view name, std::vector<float>& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_array()) Fail(name, "expected a list of numbers, got " + j->dump());
  std::vector<float> out;
  for (size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_number()) FailAt(PointerAppend(PointerAppend(pointer_, name), i), "expected a number, got " + (*j)[i].dump());
    out.push_back((*j)[i].get<float>());
  }
  v = std::move(out);
}

void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& v) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_array()) Fail(name, "expected a list of strings, got " + j->dump());
  std::vector<std::string> out;
  for (size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_string()) FailAt(PointerAppend(PointerAppend(pointer_, name), i), "expected a string, got " + (*j)[i].dump());
    out.push_back((*j)[i].get<std::string>());
  }
  v = std::move(out);
}

void JsonFieldReader::Reference(std::string_view name, const ReferenceSlot& slot) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  // The root goes along because nested templates share the pending list but resolve paths from
  // their own roots.
  PendingReference p{root_, source_, PointerAppend(pointer_, name), {}, false, slot, {}};
  if (j->is_string()) p.paths.push_back(j->get<std::string>());
  else if (j->is_null()) p.paths.push_back(std::nullopt);
  else Fail(name, "expected an object path or null, got " + j->dump());
  pending_.push_back(std::move(p));
}

void JsonFieldReader::ReferenceList(std::string_view name, const ReferenceListSlot& slot) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (!j->is_array()) Fail(name, "expected a list of object paths, got " + j->dump());
  PendingReference p{root_, source_, PointerAppend(pointer_, name), {}, true, {}, slot};
  for (size_t i = 0; i < j->size(); ++i) {
    const TemplateJson& e = (*j)[i];
    // Null entries keep their place, so elements after them are not shifted when the list is
    // bound.
    if (e.is_null()) p.paths.push_back(std::nullopt);
    else if (e.is_string()) p.paths.push_back(e.get<std::string>());
    else FailAt(PointerAppend(PointerAppend(pointer_, name), i), "expected an object path or null, got " + e.dump());
  }
  pending_.push_back(std::move(p));
}

void JsonFieldReader::Asset(std::string_view name, const AssetSlot& slot) {
  const TemplateJson* j = Value(name);
  if (!j) return;
  if (j->is_null()) {
    slot.set(nullptr);
    return;
  }
  if (!j->is_string()) Fail(name, "expected a " + std::string(slot.type) + " name, got " + j->dump());
  const std::string& assetName = j->get_ref<const std::string&>();
  // A type without a loader throws, whereas a name that is not found only warns further down.
  if (!Resources::HasLoader(slot.type)) Fail(name, "no loader for asset type " + std::string(slot.type));
  auto asset = Resources::TryLoadRaw(slot.type, assetName);
  // A missing picture or sound leaves the field empty; the rest of the screen still works.
  if (!asset)
    Diagnostics::Warn(source_ + ": " + PointerAppend(pointer_, name) + ": no " + std::string(slot.type) + " named \"" +
                      assetName + "\"");
  // Also reached when nothing was found, so a missing asset passes null to the slot instead of
  // skipping it.
  slot.set(asset);
}

namespace {

GameObject* FindFrom(GameObject* root, const std::string& path) {
  if (path == ".") return root;
  // Refuses an empty path, a leading slash and doubled slashes before the lookup, so "/A" and
  // "A//B" are reported as having no object.
  if (path.empty() || path.front() == '/' || path.find("//") != std::string::npos) return nullptr;
  return root->Find(path);
}

}  // namespace

void JsonFieldReader::BindAll(std::vector<PendingReference>& pending) {
  // Goes in the order of recording: when an override sets a reference again, the later entry wins,
  // though the earlier path must still resolve.
  for (auto& p : pending) {
    // Cleared once per entry, before its first element, so a list replaces earlier contents.
    if (p.isList) p.listSlot.clear();
    for (size_t i = 0; i < p.paths.size(); ++i) {
      const std::string pointer = p.isList ? PointerAppend(p.pointer, i) : p.pointer;
      GameObject* target = nullptr;
      // An empty optional stands for a JSON null; target then stays null and is handed to the slot
      // without a lookup.
      if (p.paths[i]) {
        const std::string& path = *p.paths[i];
        target = FindFrom(p.root, path);
        if (!target) throw TemplateError(p.source, pointer, "no object at path \"" + path + "\"");
      }
      const bool ok = p.isList ? p.listSlot.add(target) : p.slot.set(target);
      if (!ok)
        throw TemplateError(p.source, pointer,
                            "the object at path \"" + *p.paths[i] + "\" lacks the referenced component");
    }
  }
}

}  // namespace Platform
