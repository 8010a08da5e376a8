/*
 * Makes amount texts, cuts long text and draws random values, mostly by handing the work to
 * NumberFormat and RandomChoice. The index and string generators use StrongRandom instead.
 * SeedIndex holds their arithmetic apart from the draw, so given bytes always lead to the same
 * index.
 */
#include "core/Extension.h"

#include <climits>
#include <cstring>
#include <stdexcept>

#include "basics/RandomChoice.h"
#include "basics/text/Format.h"
#include "basics/text/NumberFormat.h"
#include "platform/system/Log.h"
#include "platform/system/StrongRandom.h"

namespace BINGO {

namespace {
constexpr size_t kPieceLength = 15000;
// Holds 26 + 10 + 26 = 62 characters; the 62 in GenerateRandomNumber must change along with it.
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}  // namespace

// "${0:N2}" of the dollars, computed from the cents exactly (a float loses cents from
// $100,000 up).
std::string Extension::GetCashText(int cash) { return "$" + NumberFormat::GroupedScaled(cash, 2, 2); }

std::string Extension::GetGoldText(int gold) { return Format("{0:N0}", gold); }

int Extension::GetRandNum(int x, int y) { return RandomChoice::RandInt(x, y); }

float Extension::GetRandNum(float x, float y) { return RandomChoice::RandFloat(x, y); }

std::vector<std::string> Extension::CutLongStr(std::string_view str) {
  // The result has two entries even for empty input.
  std::vector<std::string> pieces(2);
  size_t index = 0;
  for (char c : str) {
    // Reached only if a character is left over after the second piece was closed.
    if (index >= pieces.size()) {
      Platform::Log::Info("--------------------------" + std::to_string(index) + "  " +
                          std::to_string(pieces[0].size()) + "    " + std::to_string(pieces[1].size()));
      break;
    }
    pieces[index].push_back(c);
    // Cuts only after a line feed, so lines stay whole: a piece that passes the limit grows to the
    // end of its line, and text without line feeds stays in the first piece.
    if (pieces[index].size() >= kPieceLength && c == '\n') ++index;
  }
  return pieces;
}

int Extension::PickByWeight(std::span<const float> weights, float r) { return RandomChoice::PickByWeight(weights, r); }

int Extension::DoItByWeight(std::span<const float> weights, std::span<const std::function<void()>> actions,
                            std::span<const std::function<void(int)>> actionsInt) {
  const int chosen = RandomChoice::DrawByWeight(weights);
  if (chosen < 0) return chosen;
  const auto i = static_cast<size_t>(chosen);
  if (!actions.empty()) {
    // Checked only for the entry drawn: with three weights and two actions, a draw of 0 runs and a
    // draw of 2 throws.
    if (i >= actions.size()) throw std::out_of_range("DoItByWeight: fewer actions than weights");
    if (actions[i]) actions[i]();
  }
  if (!actionsInt.empty()) {
    if (i >= actionsInt.size()) throw std::out_of_range("DoItByWeight: fewer actions than weights");
    if (actionsInt[i]) actionsInt[i](chosen);
  }
  return chosen;
}

std::string Extension::GenerateRandomNumber(int length) {
  std::string out;
  if (length <= 0) return out;
  out.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) out.push_back(kAlphabet[static_cast<size_t>(SetRandomSeeds(62))]);
  return out;
}

int Extension::SeedIndex(std::span<const uint8_t, 8> bytes, int length) {
  if (length < 1) throw std::invalid_argument("SetRandomSeeds: length must be at least 1");
  uint64_t bits = 0;
  // Starts at the highest byte, so bytes 1, 2 and six zeros give 2 * 256 + 1 = 513.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<size_t>(i)];
  const auto v = static_cast<int64_t>(bits);
  // |v| of the lowest value is 2^63, one past the divisor: the index is then clamped.
  const uint64_t magnitude = v < 0 ? uint64_t(0) - bits : bits;
  // A magnitude near 2^63 times the length does not fit 64 bits. With length 62, a magnitude of
  // 2^62 gives index 31.
  const unsigned __int128 product = static_cast<unsigned __int128>(magnitude) * static_cast<unsigned>(length);
  const auto index = static_cast<uint64_t>(product / 9223372036854775807ULL);
  // A magnitude of exactly 2^63 - 1 also yields `length` and is clamped: with 62 it becomes 61.
  return index >= static_cast<uint64_t>(length) ? length - 1 : static_cast<int>(index);
}

int Extension::SetRandomSeeds(int length) {
  if (length < 1) throw std::invalid_argument("SetRandomSeeds: length must be at least 1");
  uint8_t bytes[8];
  Platform::StrongRandom::Fill(bytes);
  return SeedIndex(std::span<const uint8_t, 8>(bytes), length);
}

}  // namespace BINGO
