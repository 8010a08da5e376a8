/*
 * Registers the audio component types and the audio table's asset loader, so that templates can
 * name both kinds.
 */
#include "audio/AudioRegistration.h"

#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterAudioComponents() {
  Platform::ComponentRegistry::Register<AudioManager>();
  Platform::ComponentRegistry::Register<AudioSource>();
  AudioConfig::RegisterLoader();
}

}  // namespace BINGO
