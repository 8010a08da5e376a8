/*
 * Keeps a process-wide map from type name to factory, which registration fills and creation looks
 * up.
 */
#include "platform/templates/ComponentRegistry.h"

#include <map>

namespace Platform {

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  // Built on the first call, so registration works however early it comes. std::less<> lets find
  // and contains take a string_view without making a std::string.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
  Factories()[std::string(typeName)] = std::move(factory);
}

bool ComponentRegistry::Contains(std::string_view typeName) { return Factories().contains(typeName); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  auto it = Factories().find(typeName);
  if (it == Factories().end()) return nullptr;
  return it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
  // Filled in map order, so the names come out sorted.
  std::vector<std::string> out;
  for (auto& [name, factory] : Factories()) out.push_back(name);
  return out;
}

}  // namespace Platform
