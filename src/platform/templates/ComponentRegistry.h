// Components by type name, so that layout templates can create them ("Image", "BingoTile").
// Each library registers its components in one function (Register<Lib>Components in
// <folder>/<Lib>Registration.h) that the program and the tests call; registering in static
// initialisers would be lost to the linker.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // Registers T under the name its TypeName() returns, read from one probe instance, so that
  // the name is written once, in the class.
  template <class T>
  static void Register() {
    const T probe;
    Register<T>(probe.TypeName());
  }
  // The name should be what T::TypeName() returns, so that written templates read back.
  template <class T>
  static void Register(std::string_view typeName) {
    Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
  }
  // Registering a name again replaces its factory.
  static void Register(std::string_view typeName, Factory factory);
  static bool Contains(std::string_view typeName);
  // A new, unattached component; null for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view typeName);
  static std::vector<std::string> Names();
};

}  // namespace Platform
