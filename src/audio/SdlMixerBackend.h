// Plays sounds through SDL2_mixer, one mixer channel per voice.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "audio/AudioBackend.h"

namespace BINGO {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the audio device; null (with a log line) when there is none.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;

  int Play(const AudioClipPtr& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  SdlMixerBackend() = default;
  int ChannelOf(int voice) const;
  struct Decoded {
    std::weak_ptr<Platform::AudioClip> clip;
    std::shared_ptr<void> chunk;
  };
  void* ChunkOf(const AudioClipPtr& clip);
  std::map<const Platform::AudioClip*, Decoded> chunks_;
  std::vector<int> channelVoice_;  // the voice each channel last played
  int nextId_ = 1;
};

}  // namespace BINGO
