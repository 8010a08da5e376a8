/*
 * Holds the one backend in use, chosen on the first Current() call unless Set() came earlier;
 * SDL_mixer failing to open falls back to silence.
 */
#include "audio/AudioBackend.h"

#include "audio/SdlMixerBackend.h"
#include "platform/engine/Application.h"

namespace BINGO {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
  auto& slot = Slot();
  if (!slot) {
    if (!Platform::Application::isHeadless()) slot = SdlMixerBackend::Open();
    if (!slot) slot = std::make_unique<SilentAudioBackend>();
  }
  return *slot;
}

// Destroys the previous backend, so references from Current() end here; after null the next
// Current() chooses again.
void AudioBackend::Set(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

}  // namespace BINGO
