// Registers the audio components and the audio table's asset loader (safe to call again).
#pragma once

namespace BINGO {
void RegisterAudioComponents();
}
