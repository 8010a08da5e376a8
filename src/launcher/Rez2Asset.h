// One asset taken out of a bundle: its name, its entry in the archive and its bytes.
#pragma once

#include <string>

#include "launcher/Rez2AESTool.h"

namespace Rez2 {

enum class Rez2AssetKind { Sprite, Template, AudioClip, DataAsset, SpriteAtlas, TextAsset };

struct Rez2Asset {
  std::string name;   // the name it was asked for
  std::string entry;  // the archive entry it came from
  Rez2AssetKind kind = Rez2AssetKind::TextAsset;
  Bytes bytes;

  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace Rez2
