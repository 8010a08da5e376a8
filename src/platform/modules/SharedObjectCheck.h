// A bounds check of shared-object bytes before the dynamic loader maps them: a truncated or
// damaged file must be refused here, since the loader trusts its headers and would fault on
// pages past the end of the file or on tables that point outside the image.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// Empty when the bytes are a shared object of this machine whose headers, segments, dynamic
// table and relocations all lie inside the image; otherwise why not.
std::string CheckSharedObject(std::span<const std::uint8_t> bytes);

}  // namespace Platform
