// The engine's own component types and asset loaders, registered in one place for the program
// and the tests. Safe to call more than once.
#pragma once

namespace Platform {

// Canvas, images, texts, buttons and the other controls, particles, the scratch surface and
// the animator, by the names templates use.
void RegisterEngineComponents();
// Sprites, textures, fonts and animator controllers from their files, and layout templates.
void RegisterEngineLoaders();

}  // namespace Platform
