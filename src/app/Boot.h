// Wires the platform for one run of the program: diagnostics to the log, the application's
// folders and facts, the log file, the preferences database, the seed, the clock carried by
// the frame loop, and every component type and asset loader.
#pragma once

#include <string>

#include "app/Options.h"

namespace App {

// False with `error` (one line) when the settings, the data folder or the preferences cannot
// be opened.
bool Boot(const Options& options, bool headless, std::string& error);
// Saves the preferences and closes the log.
void Shutdown();

}  // namespace App
