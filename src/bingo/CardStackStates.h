// The replay panel's card-stack animation: states are named by the card counts shown before
// and after ("12", "24", ...), with idle states ("idle1", ...) in between.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BINGO::CardStackStates {

// From an idle clip: "1<count>" at once.
inline bool IsIdle(std::string_view clip) { return clip.find("idle") != std::string_view::npos; }
// After a transition clip has played out: "<shown><count>", unless <shown> already is count.
inline std::optional<std::string> After(std::string_view clip, int count) {
  const std::string target = std::to_string(count);
  if (IsIdle(clip)) return "1" + target;
  if (clip.size() < 2 || std::string_view(&clip[1], 1) == target) return std::nullopt;
  return std::string(1, clip[1]) + target;
}

}  // namespace BINGO::CardStackStates
