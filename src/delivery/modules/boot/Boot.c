/* The packaged boot module: loaded at launch, it opens the game's start scene. */
#include "../ModuleApi.h"

const char Boot[] = "Boot";

int Boot_Main(const BootHost* host) {
  if (!host || host->version != BINGO_MODULE_API_VERSION || !host->openScene || !host->startScene) return 1;
  if (host->log) host->log(host->context, "boot module: opening the start scene");
  return host->openScene(host->context, host->startScene) ? 0 : 2;
}
