// Where sounds go: SDL2_mixer with a window, a silent recorder headless. A voice is one
// playing sound; its id is never reused.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class AudioClip;
}

namespace BINGO {

using AudioClipPtr = std::shared_ptr<Platform::AudioClip>;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip at `volume` (0..1, 0 for a muted player); returns its voice, or 0 when
  // nothing could be played.
  virtual int Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;

  // The backend in use: SDL2_mixer when a window can play sound, otherwise the silent one.
  static AudioBackend& Current();
  static void Set(std::unique_ptr<AudioBackend> backend);
};

// Plays nothing, keeps time with the frame clock and records the starts (the latest
// kRecordKept at least, so that a long run does not grow). A clip that is not a PCM WAV file
// counts as one second long.
class SilentAudioBackend : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    bool loop;
    float volume;
    double time;  // Time::unscaledTime at the start
  };

  int Play(const AudioClipPtr& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  static constexpr size_t kRecordKept = 256;
  // The latest starts, oldest first.
  const std::vector<Played>& played() const { return played_; }
  // Every start since the record was cleared, also those no longer in played().
  size_t playedCount() const { return playedCount_; }
  void ClearRecord() {
    played_.clear();
    playedCount_ = 0;
  }
  // The volume a voice sounds at now (0 when stopped or finished).
  float VolumeOf(int voice) const;

  // The silent backend in use, or null when another one plays.
  static SilentAudioBackend* Active();

 private:
  struct Voice {
    int id;
    double end;  // unscaled time at which it finishes; infinity when looping
    float volume;
  };
  const Voice* Find(int voice) const;
  std::vector<Voice> voices_;
  std::vector<Played> played_;
  size_t playedCount_ = 0;
  int nextId_ = 1;
};

}  // namespace BINGO
