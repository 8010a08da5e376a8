// The reference for the window benchmark: an SDL window with the game's window flags and
// renderer, and nothing in it. At rest it waits in the event queue as the game's loop does
// (120 wake-ups a second); with --present it also clears and presents every frame, the cost of
// an empty frame through the driver.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  double seconds = 10;
  bool present = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--present")) present = true;
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (static_cast<double>(now - start) / freq >= seconds) break;
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    if (quit) break;
    if (present) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
    if (spent < 1.0 / 120) SDL_WaitEventTimeout(nullptr, static_cast<int>((1.0 / 120 - spent) * 1000));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
