// One player of the audio pool: a clip, looping, volume and mute, played on the backend.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"

namespace Platform {
class AudioClip;
}

namespace BINGO {

class AudioSource : public Platform::Component {
 public:
  ~AudioSource() override;

  std::shared_ptr<Platform::AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning (stopping what this player was playing); without a
  // clip nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const;
  // The backend's voice of the last Play (0 when none).
  int voice() const { return voice_; }

  std::string_view TypeName() const override { return "AudioSource"; }

 private:
  void ApplyVolume();
  float volume_ = 1;
  bool mute_ = false;
  int voice_ = 0;
};

}  // namespace BINGO
