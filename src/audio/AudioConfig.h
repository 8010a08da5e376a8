// The audio table: which clip plays for each AudioClipName. As an asset (type "AudioConfig")
// it is a JSON file: {"audioDatas": [{"name", "audioClipName", "audioClip": clip resource}]}.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio/AudioClipName.h"

namespace Platform {
class AudioClip;
}

namespace BINGO {

struct AudioData {
  std::string name;
  AudioClipName audioClipName = AudioClipName::Null;
  std::shared_ptr<Platform::AudioClip> audioClip;
};

class AudioConfig {
 public:
  static constexpr std::string_view AssetType = "AudioConfig";

  std::vector<AudioData> audioDatas;

  const std::string& name() const { return name_; }

  // The clip of the first record with that name; null, with the error log line
  // "[AudioConfig]data not found! name: <name>", when there is none.
  std::shared_ptr<Platform::AudioClip> GetAudioClip(AudioClipName name) const;

  // Throws std::runtime_error naming the record for an unknown clip name; a clip resource
  // that cannot be loaded leaves its record without a clip (Resources reports it).
  static std::shared_ptr<AudioConfig> FromJson(const nlohmann::json& json, std::string name = "AudioConfig");
  // Registers the asset loader with Resources (safe to call again).
  static void RegisterLoader();

 private:
  std::string name_ = "AudioConfig";
};

}  // namespace BINGO
