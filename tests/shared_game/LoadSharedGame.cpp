// Opens a shared game library and calls its SDL_main with the remaining arguments, as SDL's
// Android activity does; exits with what SDL_main returns.
#include <dlfcn.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: shared_game_loader LIBRARY [ARGUMENTS...]\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  using Entry = int (*)(int, char**);
  auto entry = reinterpret_cast<Entry>(dlsym(library, "SDL_main"));
  if (!entry) {
    std::fprintf(stderr, "%s has no SDL_main\n", argv[1]);
    return 2;
  }
  std::vector<char*> args{argv[1]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  return entry(static_cast<int>(args.size() - 1), args.data());
}
