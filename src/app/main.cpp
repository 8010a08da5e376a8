#include <SDL_main.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"

// SDL_main.h turns this into SDL_main where SDL's platform code calls the program (Android).
int main(int argc, char** argv) {
  return App::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
