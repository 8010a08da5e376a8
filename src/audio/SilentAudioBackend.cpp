/*
 * Simulates playback without making sound: a voice is a record with an end time on the unscaled
 * clock, and it counts as playing until that time. Finished voices are removed at the next Play,
 * while Find already treats them as gone. Each started clip is also logged in a bounded history
 * and a running count.
 */
#include <algorithm>
#include <limits>

#include "audio/AudioBackend.h"
#include "audio/WavInfo.h"
#include "platform/resources/AudioClip.h"
#include "platform/engine/Time.h"

namespace BINGO {

int SilentAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
  if (!clip) return 0;
  const double now = Platform::Time::unscaledTime;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [now](const Voice& v) { return v.end <= now; }),
                voices_.end());
  const int id = nextId_++;
  // A clip whose length cannot be read counts as one second long.
  const double length = WavLength(clip->encoded()).value_or(1.0);
  // An infinite end keeps a looping voice out of the expiry sweep, so it lasts until it is
  // stopped.
  voices_.push_back({id, loop ? std::numeric_limits<double>::infinity() : now + length, volume});
  // Trimmed by half a record at a time: the latest kRecordKept always stay.
  if (played_.size() >= 2 * kRecordKept) played_.erase(played_.begin(), played_.begin() + kRecordKept);
  played_.push_back({clip->name(), loop, volume, now});
  ++playedCount_;
  return id;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) const {
  for (const auto& v : voices_)
    if (v.id == voice) return Platform::Time::unscaledTime < v.end ? &v : nullptr;
  return nullptr;
}

void SilentAudioBackend::Stop(int voice) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                voices_.end());
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
  for (auto& v : voices_)
    if (v.id == voice) v.volume = volume;
}

bool SilentAudioBackend::IsPlaying(int voice) const { return Find(voice) != nullptr; }

float SilentAudioBackend::VolumeOf(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.f;
}

SilentAudioBackend* SilentAudioBackend::Active() { return dynamic_cast<SilentAudioBackend*>(&AudioBackend::Current()); }

}  // namespace BINGO
