/*
 * Maps clip names to text and back through one table, which also supplies the list of all names.
 * Both lookups scan it from the front, so a name missing there reads as a number and cannot be
 * parsed.
 */
#include "audio/AudioClipName.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace BINGO {

namespace {

using N = AudioClipName;
// The size is written out and must grow with the enum: Null, BGM and the values 1 to 32 make 34. A
// size set too high would leave entries with the value 0, which is no clip name.
constexpr std::array<std::pair<N, std::string_view>, 34> kNames{{
    {N::Null, "Null"},
    {N::BGM, "BGM"},
    {N::ball_1, "ball_1"},
    {N::ball_2, "ball_2"},
    {N::ball_3, "ball_3"},
    {N::GameBGM, "GameBGM"},
    {N::Bingo, "Bingo"},
    {N::RealPrizeDraw, "RealPrizeDraw"},
    {N::GetRewardPanel, "GetRewardPanel"},
    {N::ClaimRewardPanel, "ClaimRewardPanel"},
    {N::ClickBubble, "ClickBubble"},
    {N::ClickButton, "ClickButton"},
    {N::ReadyGO, "ReadyGO"},
    {N::PlayButton, "PlayButton"},
    {N::OpenClockBox, "OpenClockBox"},
    {N::HalfWheelPanel, "HalfWheelPanel"},
    {N::RewardFlyToBingoCard, "RewardFlyToBingoCard"},
    {N::RewardFlyToRes, "RewardFlyToRes"},
    {N::GoldWithDrawPanel, "GoldWithDrawPanel"},
    {N::WaitCashOutPanel, "WaitCashOutPanel"},
    {N::ScrathResultShow, "ScrathResultShow"},
    {N::BingoStar, "BingoStar"},
    {N::AddBallPanel, "AddBallPanel"},
    {N::FullItemTooltip, "FullItemTooltip"},
    {N::GuidePanel, "GuidePanel"},
    {N::SlotsStart, "SlotsStart"},
    {N::SlotsGetReward, "SlotsGetReward"},
    {N::SlotsStay, "SlotsStay"},
    {N::SlotsEnd, "SlotsEnd"},
    {N::TurnBGM, "TurnBGM"},
    {N::GameOver, "GameOver"},
    {N::NumberChange, "NumberChange"},
    {N::BubbleBurst, "BubbleBurst"},
    {N::SwapCard, "SwapCard"},
}};

// The array is static because the span given out by AllAudioClipNames() only points into it.
const std::array<N, kNames.size()>& Values() {
  static const auto values = [] {
    std::array<N, kNames.size()> v{};
    for (size_t i = 0; i < kNames.size(); ++i) v[i] = kNames[i].first;
    return v;
  }();
  return values;
}

}  // namespace

std::span<const AudioClipName> AllAudioClipNames() { return Values(); }

std::string_view ToString(AudioClipName name) {
  for (const auto& [value, text] : kNames)
    if (value == name) return text;
  // The returned view needs text that outlives the call, so each number's string is kept here. Map
  // entries stay in place as others are added, so earlier views remain valid.
  static std::map<int, std::string> numbers;
  auto [it, added] = numbers.try_emplace(static_cast<int>(name), std::to_string(static_cast<int>(name)));
  return it->second;
}

// Matches the exact spelling, case included. The number text that ToString() gives for an unlisted
// value does not parse back.
std::optional<AudioClipName> ParseAudioClipName(std::string_view text) {
  for (const auto& [value, name] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace BINGO
