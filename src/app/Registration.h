// Registers every component type and asset loader the program knows, in one place, so the
// linker keeps them and templates can name them. Safe to call more than once.
#pragma once

namespace App {

// UI and animation components, and the app's own.
void RegisterComponents();
// Sprites, textures, fonts and animator controllers from their files, and layout templates.
void RegisterLoaders();
// The calls features make into each other (screens, round, mini-games, analytics on quit).
void ConnectGame();
inline void RegisterAll() {
  RegisterComponents();
  RegisterLoaders();
  ConnectGame();
}

}  // namespace App
