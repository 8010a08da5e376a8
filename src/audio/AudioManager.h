// Plays the game's music and sound effects by name from a growing pool of players; a
// finished player is reused only for the clip it last played. Music (BGM, GameBGM) and sound
// effects mute separately; the global mute silences both.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "audio/AudioClipName.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"

namespace Platform {
class AudioClip;
}

namespace BINGO {

class AudioConfig;
class AudioSource;

class AudioManager : public Platform::Behaviour {
 public:
  // Set in the manager's template.
  Platform::Ptr<Platform::GameObject> mAudioRoot;  // where new players are added (this object when unset)
  std::shared_ptr<AudioConfig> mAudioConfig;
  bool mIsPlayBGMOnCreate = false;

  static AudioManager* Instance() { return instance_.Get(); }

  static void PlayAudio(AudioClipName name, bool isLoop);
  // The call-out of ball `num`, resource "Audios/BallNum/<num>", never looping, muted with
  // the sound effects.
  static void PlayAudioBall(int num);
  // Stop or change the first player that is playing the clip.
  static void StopAudio(AudioClipName name);
  static void ChangeSoundVolumn(AudioClipName name, float volumn);
  // Fades that player to `volumn` over `time` seconds, then stops it.
  static void ChangeSoundVolumnTransit(AudioClipName name, float volumn, float time);

  static void MuteSound(bool m);
  static void MuteMusic(bool m);
  static void SetAudioMute(bool m);
  static bool isMute() { return isMute_; }
  static bool isMuteSound() { return isMuteSound_; }
  static bool isMuteMusic() { return isMuteMusic_; }

  // Every player created so far.
  static std::vector<AudioSource*> allPlayer();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "AudioManager"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  static void Play(const std::shared_ptr<Platform::AudioClip>& clip, bool isLoop, bool isMusic);
  static AudioSource* FirstPlaying(const std::shared_ptr<Platform::AudioClip>& clip);
  static std::shared_ptr<Platform::AudioClip> ClipOf(AudioClipName name);
  static bool IsMusicClip(const std::shared_ptr<Platform::AudioClip>& clip);
  Platform::Routine Fade(Platform::Ptr<AudioSource> player, float target, float time);

  static inline Platform::Ptr<AudioManager> instance_;
  static inline std::vector<Platform::Ptr<AudioSource>> allPlayer_;
  static inline bool isMute_ = false;
  static inline bool isMuteSound_ = false;
  static inline bool isMuteMusic_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    allPlayer_.clear();
    isMute_ = isMuteSound_ = isMuteMusic_ = false;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
