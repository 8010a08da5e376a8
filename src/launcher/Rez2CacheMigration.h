// Earlier versions kept the content cache in the writable data folder itself, beside the
// player's records. On the first start with the cache folder missing, the old cache's files
// (the hashed manifest, bundle and configuration-folder names and the icon folder) move into
// it; the player's files never match those names and stay where they are.
#pragma once

namespace Rez2 {

class Rez2CacheMigration {
 public:
  // Makes the cache folder; returns how many files and folders were moved. A move that fails
  // is logged and that file is fetched again instead.
  static int MoveOldCache();
};

}  // namespace Rez2
