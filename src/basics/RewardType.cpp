/*
 * Translates between reward values and their names with a linear search through one table, used in
 * both directions.
 */
#include "basics/RewardType.h"

#include <array>
#include <utility>

namespace BINGO {
namespace {

// The rows are kept in step with the enum by hand: a member without a row has no name and cannot
// be found by name. The array size must match the number of rows, since spare entries would be
// filled with value 0 and an empty name.
constexpr std::array<std::pair<RewardType, std::string_view>, 23> kNames{{
    {RewardType::Null, "Null"},
    {RewardType::Gold, "Gold"},
    {RewardType::Cash, "Cash"},
    {RewardType::ScratchCard, "ScratchCard"},
    {RewardType::BingoCard, "BingoCard"},
    {RewardType::Amazon, "Amazon"},
    {RewardType::Walmart, "Walmart"},
    {RewardType::BingoBall, "BingoBall"},
    {RewardType::_, "_"},
    {RewardType::iPhone14, "iPhone14"},
    {RewardType::AppleMacBook, "AppleMacBook"},
    {RewardType::Sony_TV, "Sony_TV"},
    {RewardType::LouisVuittonBag, "LouisVuittonBag"},
    {RewardType::NintendoSwitch, "NintendoSwitch"},
    {RewardType::AppleIPadPro, "AppleIPadPro"},
    {RewardType::PhilipsCoffee, "PhilipsCoffee"},
    {RewardType::GUCCIBag, "GUCCIBag"},
    {RewardType::CHANELPerfume, "CHANELPerfume"},
    {RewardType::DysonSupersonic, "DysonSupersonic"},
    {RewardType::AppleWatchSE, "AppleWatchSE"},
    {RewardType::AppleAirpodPro, "AppleAirpodPro"},
    {RewardType::LuckyPuzzle, "LuckyPuzzle"},
    {RewardType::BingoCard_120, "BingoCard_120"},
}};

}  // namespace

std::string_view RewardTypeName(RewardType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  // The numbers have gaps, so a value such as 7 ends up here.
  return {};
}

std::optional<RewardType> RewardTypeFromName(std::string_view name) {
  for (const auto& [value, n] : kNames)
    if (n == name) return value;
  return std::nullopt;
}

}  // namespace BINGO
