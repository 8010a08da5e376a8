// A text or data file loaded as an asset: its name, its bytes and the bytes as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class TextAsset {
 public:
  static constexpr std::string_view AssetType = "TextAsset";

  TextAsset(std::string name, std::vector<std::uint8_t> bytes)
      : name_(std::move(name)), bytes_(std::move(bytes)), text_(bytes_.begin(), bytes_.end()) {}

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::string text_;
};

}  // namespace Platform
