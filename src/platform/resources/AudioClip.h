// A sound as an asset: the encoded file (WAV, OGG, MP3) that the audio backend decodes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class AudioClip {
 public:
  static constexpr std::string_view AssetType = "AudioClip";

  AudioClip(std::string name, std::vector<std::uint8_t> encoded)
      : name_(std::move(name)), encoded_(std::move(encoded)) {}

  const std::string& name() const { return name_; }
  const std::vector<std::uint8_t>& encoded() const { return encoded_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> encoded_;
};

}  // namespace Platform
