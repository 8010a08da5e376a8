// The C interface between the program and its code modules. A module exports a class symbol
// and entry points named "<class>_<method>"; the program calls them with a table of the
// operations it offers. Plain C, so a module needs nothing of the program at link time.
#ifndef BINGO_DELIVERY_MODULE_API_H
#define BINGO_DELIVERY_MODULE_API_H

#ifdef __cplusplus
extern "C" {
#endif

#define BINGO_MODULE_API_VERSION 1

// What the packaged boot module may ask of the launch.
typedef struct BootHost {
  int version;
  void* context;
  void (*log)(void* context, const char* line);
  // Opens a scene by name; 0 when there is no such scene.
  int (*openScene)(void* context, const char* scene);
  // The scene the game starts in.
  const char* startScene;
} BootHost;

// What a code module from the code bundle may ask of the loading sequence.
typedef struct GameModuleHost {
  int version;
  void* context;
  void (*log)(void* context, const char* line);
  // 1 when the launch switch of that key is on.
  int (*launchSwitch)(void* context, const char* key);
  // Reads the launch table's offline reward time into the loading sequence.
  int (*loadLaunchConfig)(void* context);
  void (*setShowPromotion)(void* context, int show);
} GameModuleHost;

// Entry points: return 0 on success.
typedef int (*BootEntry)(const BootHost* host);
typedef int (*GameModuleEntry)(const GameModuleHost* host);

#ifdef __cplusplus
}
#endif

#endif
