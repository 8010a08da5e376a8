// The game's static toolbox: button wiring with click sounds, number texts, random numbers
// and weighted choice.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basics/RandomChoice.h"
#include "platform/engine/Math.h"
#include "platform/system/Random.h"

namespace Platform {
class Button;
class Toggle;
class Image;
}  // namespace Platform

namespace BINGO {

enum class AudioClipName : int;

class Extension {
 public:
  // Adds `action` to the button's click listeners, then a listener that plays ClickButton
  // (or `audioClip`), so the action runs before the sound starts.
  // Returns the action's listener id, for RemoveClickEvent.
  static int AddClickEvent(Platform::Button* button, std::function<void()> action);
  static int AddButtonEvent(Platform::Button* button, std::function<void()> action, AudioClipName audioClip);
  // Removes the action added under that id; its sound listener stays.
  static void RemoveClickEvent(Platform::Button* button, int actionId);
  static void RemoveAllClickEvent(Platform::Button* button);
  // Calls `action(isOn)`, then plays ClickButton unless the toggle was switched off inside a
  // toggle group.
  static void AddToggleEnvent(Platform::Toggle* toggle, std::function<void(bool)> action);
  // Native size, then fitted into `size` keeping the aspect ratio.
  static void SetImageScaleMaxSize(Platform::Image* image, Platform::Vector2 size);

  // Cents shown as dollars: 12345 -> "$123.45".
  static std::string GetCashText(int cash);
  // 25000000 -> "25,000,000".
  static std::string GetGoldText(int gold);
  // x <= a < y.
  static bool BelongToRange(int a, int x, int y) { return x <= a && a < y; }
  // Uniform, both ends included.
  static int GetRandNum(int x, int y);
  static float GetRandNum(float x, float y);

  // Splits a long text after a line feed once a piece holds 15000 characters; at most two
  // pieces, the rest is dropped with a diagnostic line.
  static std::vector<std::string> CutLongStr(std::string_view str);

  // Draws r in [0, total] and runs the first entry whose running sum of weights exceeds r
  // (zero weights skipped): actions[i](), then actionsInt[i](i). An empty list is not run.
  // Returns the entry chosen, or -1 (r equal to the total, or no positive weight).
  static int DoItByWeight(std::span<const float> weights, std::span<const std::function<void()>> actions,
                          std::span<const std::function<void(int)>> actionsInt = {});
  // The choice of DoItByWeight for a given draw r.
  static int PickByWeight(std::span<const float> weights, float r);

  // `length` characters of [a-z0-9A-Z], each chosen by SetRandomSeeds(62).
  static std::string GenerateRandomNumber(int length);
  // An index in 0 .. length-1 from the strong random source: |v| / (2^63 - 1) * length,
  // truncated, for a signed 64-bit v. Throws std::invalid_argument when length < 1.
  static int SetRandomSeeds(int length);
  // The index rule of SetRandomSeeds for given random bytes (read little-endian).
  static int SeedIndex(std::span<const uint8_t, 8> bytes, int length);

  // The items in a random order; the first item of `list` always ends up last.
  template <class T>
  static std::vector<T> RandListItems(const std::vector<T>& list) {
    return RandomChoice::RandListItems(list);
  }
};

}  // namespace BINGO
