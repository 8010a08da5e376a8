/* The game's code module from the code bundle: applies the launch switches that the loading
   sequence leaves to it: the promotion wall and the offline reward time. Mode B and the forced
   update are not acted on; the plain game stays. */
#include "../ModuleApi.h"

const char GameModule[] = "GameModule";

int GameModule_Init(const GameModuleHost* host) {
  if (!host || host->version != BINGO_MODULE_API_VERSION) return 1;
  if (host->launchSwitch && host->setShowPromotion)
    host->setShowPromotion(host->context, host->launchSwitch(host->context, "推广墙"));
  int ok = host->loadLaunchConfig ? host->loadLaunchConfig(host->context) : 0;
  if (host->log) host->log(host->context, ok ? "game module: launch switches applied" : "game module: no launch table");
  return ok ? 0 : 2;
}
