// The bot's lines about saves. Each save is shown as it is written, with a few counters and
// a digest of the five record texts, then as landed or failed, so that a kill test can tell
// which save the database holds and compare it with what that save wrote:
//   saving #12 (grant, round end): games=3 gold=1200 ... digest=5f1c...
//   saved #12
//   save #13 failed: Progress cannot be saved: the disk is full.
#pragma once

#include <string>

#include "core/save/SaveManager.h"

namespace App {

std::string SaveLine(const BINGO::SaveManager::SaveEvent& event);
// SHA-256 (hex) of the five record texts as the store writes them, in the order user, item,
// prize, guide, download state, each followed by a line feed.
std::string RecordsDigest();

}  // namespace App
