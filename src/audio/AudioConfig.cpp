/*
 * Builds the audio table from JSON and looks clips up in it by name. Clips are loaded while the
 * table is read, so a later lookup touches no resource.
 */
#include "audio/AudioConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/resources/AudioClip.h"
#include "platform/resources/JsonAssetLoader.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"

namespace BINGO {

std::shared_ptr<Platform::AudioClip> AudioConfig::GetAudioClip(AudioClipName name) const {
  // The first of several records with the same name wins. A record without a clip also counts as
  // found and returns null with no log line.
  for (const auto& data : audioDatas)
    if (data.audioClipName == name) return data.audioClip;
  Platform::Log::Error("[AudioConfig]data not found! name: {}", ToString(name));
  return nullptr;
}

std::shared_ptr<AudioConfig> AudioConfig::FromJson(const nlohmann::json& json, std::string name) {
  auto config = std::make_shared<AudioConfig>();
  config->name_ = std::move(name);
  // A missing list throws here, as a record without audioClipName does below; no partly filled
  // table is returned.
  const auto& list = json.at("audioDatas");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& record = list[i];
    AudioData data;
    data.name = record.value("name", std::string());
    const auto& clipName = record.at("audioClipName");
    // Text must be a known name, while a number is taken as it stands: 12 gives PlayButton, and 99
    // is kept as a value without a name.
    auto parsed = clipName.is_string() ? ParseAudioClipName(clipName.get<std::string>())
                                       : std::optional<AudioClipName>(static_cast<AudioClipName>(clipName.get<int>()));
    if (!parsed)
      throw std::runtime_error(config->name_ + ": record " + std::to_string(i) + " names an unknown clip " +
                               clipName.dump());
    data.audioClipName = *parsed;
    const std::string resource = record.value("audioClip", std::string());
    if (!resource.empty()) data.audioClip = Platform::Resources::Load<Platform::AudioClip>(resource);
    config->audioDatas.push_back(std::move(data));
  }
  return config;
}

void AudioConfig::RegisterLoader() { Platform::RegisterJsonLoader<AudioConfig>(); }

}  // namespace BINGO
