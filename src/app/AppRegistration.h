// Registers every component type and asset loader the program knows, in one place, so the
// linker keeps them and templates can name them, and connects the game's libraries. Safe to
// call more than once, and again after Application::Reset().
#pragma once

namespace App {

// The engine's components, every game library's (Register<Lib>Components) and the app's own.
void RegisterAppComponents();
// The engine's asset loaders (the libraries register their tables' loaders with their components).
void RegisterAppLoaders();
// The calls features make into each other (screens, round, mini-games, analytics on quit).
void ConnectGame();
inline void RegisterAll() {
  RegisterAppComponents();
  RegisterAppLoaders();
  ConnectGame();
}

}  // namespace App
