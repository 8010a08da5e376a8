/*
 * Plays clips through a pool of AudioSource players shared by static methods, with the live
 * manager supplying the table and the object that holds new players. A name is resolved to a clip,
 * and Play() picks or adds a player and sets its mute state, loop and volume before starting it.
 * Stopping, volume changes and fades find their player again by clip. The three mute flags are
 * static too, so they apply to players made later as well as to those in the pool.
 */
#include "audio/AudioManager.h"

#include <string>

#include "audio/AudioConfig.h"
#include "audio/AudioSource.h"
#include "basics/AccessibilityOptions.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/resources/AudioClip.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"

namespace BINGO {

void AudioManager::Fields(Platform::FieldVisitor& v) {
  v.Field("mAudioRoot", mAudioRoot);
  v.Field("mAudioConfig", mAudioConfig);
  v.Field("mIsPlayBGMOnCreate", mIsPlayBGMOnCreate);
}

void AudioManager::Awake() {
  // A second manager destroys itself while the first is alive. Start() and OnDestroy() compare
  // with instance_ for the same reason: the duplicate must neither reload the settings nor clear
  // the pointer to the first.
  if (instance_.IsAlive() && instance_.Get() != this) {
    Platform::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Players of an earlier manager went with it.
  std::erase_if(allPlayer_, [](const Platform::Ptr<AudioSource>& p) { return !p.IsAlive(); });
  Platform::DontDestroyOnLoad(gameObject());
  // The music starts under the mute flags as they stand; Start() reads the saved setting later and
  // applies it to this player too.
  if (mIsPlayBGMOnCreate) PlayAudio(AudioClipName::BGM, true);
}

void AudioManager::Start() {
  if (instance_.Get() != this) return;
  // The shared settings of the save store; 1 = on.
  const bool prefs = Platform::PlayerPrefs::IsOpen();
  // Without an open store both settings count as on, so nothing is muted.
  MuteSound(prefs && Platform::PlayerPrefs::GetInt("IsSoundOn_A", 1) != 1);
  MuteMusic(prefs && Platform::PlayerPrefs::GetInt("IsMusicOn_A", 1) != 1);
}

void AudioManager::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

std::vector<AudioSource*> AudioManager::allPlayer() {
  std::vector<AudioSource*> out;
  for (auto& p : allPlayer_)
    if (p.IsAlive()) out.push_back(p.Get());
  return out;
}

std::shared_ptr<Platform::AudioClip> AudioManager::ClipOf(AudioClipName name) {
  AudioManager* manager = instance_.Get();
  if (!manager || !manager->mAudioConfig) {
    Platform::Log::Error("[AudioConfig]data not found! name: {}", ToString(name));
    return nullptr;
  }
  return manager->mAudioConfig->GetAudioClip(name);
}

// Decides by the table, since a player knows its clip but not the name it was started with.
// Without a manager or table, every clip counts as a sound effect.
bool AudioManager::IsMusicClip(const std::shared_ptr<Platform::AudioClip>& clip) {
  AudioManager* manager = instance_.Get();
  if (!clip || !manager || !manager->mAudioConfig) return false;
  for (const auto& data : manager->mAudioConfig->audioDatas)
    if (IsMusic(data.audioClipName) && data.audioClip == clip) return true;
  return false;
}

void AudioManager::Play(const std::shared_ptr<Platform::AudioClip>& clip, bool isLoop, bool isMusic) {
  AudioManager* manager = instance_.Get();
  if (!manager) return;
  AudioSource* player = nullptr;
  for (auto& p : allPlayer_) {
    // Only an idle player that already holds this clip is reused, so a sound started again while
    // it still plays gets a second player and the two overlap.
    if (p.IsAlive() && !p->isPlaying() && p->clip == clip) {
      player = p.Get();
      break;
    }
  }
  if (!player) {
    Platform::GameObject* root = manager->mAudioRoot ? manager->mAudioRoot.Get() : manager->gameObject();
    player = root->AddComponent<AudioSource>();
    allPlayer_.emplace_back(player);
  }
  player->clip = clip;
  player->loop = isLoop;
  // A reused player may carry the mute state and faded volume of its last use, so both are set
  // afresh before it starts.
  player->SetMute(isMute_ || (isMusic ? isMuteMusic_ : isMuteSound_));
  player->SetVolume(1);
  player->Play();
}

void AudioManager::PlayAudio(AudioClipName name, bool isLoop) { Play(ClipOf(name), isLoop, IsMusic(name)); }

void AudioManager::PlayAudioBall(int num) {
  // With call-outs switched off the clip is not even loaded.
  if (!BINGO::AccessibilityOptions::CallOuts()) return;
  Play(Platform::Resources::Load<Platform::AudioClip>("Audios/BallNum/" + std::to_string(num)), false, false);
}

AudioSource* AudioManager::FirstPlaying(const std::shared_ptr<Platform::AudioClip>& clip) {
  // Players may hold a null clip after a failed lookup, and a null search would match them.
  if (!clip) return nullptr;
  for (auto& p : allPlayer_)
    if (p.IsAlive() && p->clip == clip && p->isPlaying()) return p.Get();
  return nullptr;
}

void AudioManager::StopAudio(AudioClipName name) {
  if (AudioSource* p = FirstPlaying(ClipOf(name))) p->Stop();
}

void AudioManager::ChangeSoundVolumn(AudioClipName name, float volumn) {
  if (AudioSource* p = FirstPlaying(ClipOf(name))) p->SetVolume(volumn);
}

void AudioManager::ChangeSoundVolumnTransit(AudioClipName name, float volumn, float time) {
  AudioManager* manager = instance_.Get();
  AudioSource* p = FirstPlaying(ClipOf(name));
  if (!manager || !p) return;
  manager->StartCoroutine(manager->Fade(p, volumn, time));
}

// The tween facility's default ease (out-quadratic); the faded player is stopped at the end
// whatever the target.
Platform::Routine AudioManager::Fade(Platform::Ptr<AudioSource> player, float target, float time) {
  // The fade starts from the volume the player has now, so it does not jump.
  const float start = player->volume();
  float elapsed = 0;
  while (elapsed < time) {
    co_await Platform::Wait::Frame();
    // The player can be destroyed between frames, so it is checked after every wait and before it
    // is touched.
    if (!player.IsAlive()) co_return;
    elapsed += Platform::Time::deltaTime;
    const float t = elapsed >= time ? 1.f : elapsed / time;
    // Fast at first, then slowing: from volume 1 to 0, half the time gives 1 - (1 - 0.25) = 0.25.
    // The last step has t at exactly 1 and so lands on the target.
    player->SetVolume(start + (target - start) * (1 - (1 - t) * (1 - t)));
  }
  // With a time of zero or less the loop is skipped, and the player gets the target volume and
  // stops at once.
  player->SetVolume(target);
  player->Stop();
}

void AudioManager::MuteSound(bool m) {
  isMuteSound_ = m;
  // Players whose clip the table does not list as music follow this setting. The global mute still
  // wins: switching sounds on under it leaves them silent.
  for (auto& p : allPlayer_)
    if (p.IsAlive() && !IsMusicClip(p->clip)) p->SetMute(isMute_ || m);
}

void AudioManager::MuteMusic(bool m) {
  isMuteMusic_ = m;
  for (auto& p : allPlayer_)
    if (p.IsAlive() && IsMusicClip(p->clip)) p->SetMute(isMute_ || m);
}

void AudioManager::SetAudioMute(bool m) {
  isMute_ = m;
  // Lifting the global mute brings back the separate settings: with music muted and sounds on,
  // only the effects are heard again.
  for (auto& p : allPlayer_)
    if (p.IsAlive()) p->SetMute(m || (IsMusicClip(p->clip) ? isMuteMusic_ : isMuteSound_));
}

}  // namespace BINGO
