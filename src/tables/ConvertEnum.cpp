/*
 * Turns an item-kind name into its RewardType by lowercasing a copy and comparing it with a fixed
 * list of lowercase spellings.
 */
#include "tables/ConvertEnum.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace BINGO {

bool ConvertEnum::TryParse(std::string_view name, RewardType& type) {
  static constexpr std::array<std::pair<std::string_view, RewardType>, 8> kKinds{{
      {"gold", RewardType::Gold},
      {"cash", RewardType::Cash},
      {"scratchcard", RewardType::ScratchCard},
      {"bingocard", RewardType::BingoCard},
      {"amazon", RewardType::Amazon},
      {"walmart", RewardType::Walmart},
      {"iphone14", RewardType::iPhone14},
      {"luckypuzzle", RewardType::LuckyPuzzle},
  }};
  std::string lower(name);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [text, kind] : kKinds) {
    if (lower == text) {
      type = kind;
      return true;
    }
  }
  // The output is overwritten on failure too, so callers that want to keep an old kind parse into
  // a separate variable.
  type = RewardType::Null;
  return false;
}

}  // namespace BINGO
