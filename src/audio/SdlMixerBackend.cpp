/*
 * Turns clips into decoded mixer chunks and plays them on numbered channels. Open brings up the
 * device and then the mixer, and the destructor takes them down in reverse. Play decodes or reuses
 * a chunk, picks a free channel and writes a fresh voice id into that channel's slot. The other
 * calls look the id up there, so an id whose channel was taken over by a later sound no longer
 * matches and does nothing.
 */
#include "audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/resources/AudioClip.h"
#include "platform/system/Log.h"

namespace BINGO {

namespace {
constexpr int kFirstChannels = 16;

// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Platform::Log::Warn(std::string("audio: no sound device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    Platform::Log::Warn(std::string("audio: the mixer did not open, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
  Mix_AllocateChannels(kFirstChannels);
  backend->channelVoice_.assign(kFirstChannels, 0);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels are halted before their chunks are freed, and the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* SdlMixerBackend::ChunkOf(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  // The map key is a bare address, which a new clip may reuse after an old one dies; comparing the
  // locked weak pointer rejects such a stale entry.
  if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk.get();
  const auto& bytes = clip->encoded();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Platform::Log::Error("audio: cannot decode " + clip->name() + ": " + Mix_GetError());
    return nullptr;
  }
  // Clips that are gone give their chunks back.
  std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
  chunks_[clip.get()] = {clip, std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); })};
  return chunk;
}

int SdlMixerBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
  if (!clip) return 0;
  auto* chunk = static_cast<Mix_Chunk*>(ChunkOf(clip));
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: double them.
    const int count = static_cast<int>(channelVoice_.size()) * 2;
    // The slot table grows together with the channels, 16 to 32 for instance, so that a channel
    // number is a valid index into it.
    Mix_AllocateChannels(count);
    channelVoice_.resize(static_cast<size_t>(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Platform::Log::Error(std::string("audio: cannot play ") + clip->name() + ": " + Mix_GetError());
    return 0;
  }
  // A channel keeps its volume from the previous sound, so it is set on each play.
  Mix_Volume(channel, MixVolume(volume));
  const int voice = nextId_++;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlMixerBackend::ChannelOf(int voice) const {
  // Channels that have not played yet hold 0, so 0 must not be searched for.
  if (voice == 0) return -1;
  for (size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == voice) return static_cast<int>(i);
  return -1;
}

void SdlMixerBackend::Stop(int voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

bool SdlMixerBackend::IsPlaying(int voice) const {
  const int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace BINGO
