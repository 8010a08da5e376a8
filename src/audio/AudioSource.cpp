/*
 * Holds at most one backend voice at a time. Play stops the old voice before it starts the clip,
 * and changes to volume or mute are stored for later plays and also passed to a voice already
 * held.
 */
#include "audio/AudioSource.h"

#include "audio/AudioBackend.h"

namespace BINGO {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (voice_) AudioBackend::Current().SetVolume(voice_, mute_ ? 0.f : volume_);
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  voice_ = AudioBackend::Current().Play(clip, loop, mute_ ? 0.f : volume_);
}

void AudioSource::Stop() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

}  // namespace BINGO
