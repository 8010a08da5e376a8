// The names of the game's music and sound effects. BGM and GameBGM are music; every other
// name is a sound effect.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace BINGO {

enum class AudioClipName : int {
  Null = -2,
  BGM = -1,
  ball_1 = 1,
  ball_2 = 2,
  ball_3 = 3,
  GameBGM = 4,
  Bingo = 5,
  RealPrizeDraw = 6,
  GetRewardPanel = 7,
  ClaimRewardPanel = 8,
  ClickBubble = 9,
  ClickButton = 10,
  ReadyGO = 11,
  PlayButton = 12,
  OpenClockBox = 13,
  HalfWheelPanel = 14,
  RewardFlyToBingoCard = 15,
  RewardFlyToRes = 16,
  GoldWithDrawPanel = 17,
  WaitCashOutPanel = 18,
  ScrathResultShow = 19,
  BingoStar = 20,
  AddBallPanel = 21,
  FullItemTooltip = 22,
  GuidePanel = 23,
  SlotsStart = 24,
  SlotsGetReward = 25,
  SlotsStay = 26,
  SlotsEnd = 27,
  TurnBGM = 28,
  GameOver = 29,
  NumberChange = 30,
  BubbleBurst = 31,
  SwapCard = 32,
};

// Every name in declaration order, Null first.
std::span<const AudioClipName> AllAudioClipNames();
// "ClickButton"; a value outside the list reads as its number.
std::string_view ToString(AudioClipName name);
std::optional<AudioClipName> ParseAudioClipName(std::string_view text);
inline bool IsMusic(AudioClipName name) { return name == AudioClipName::BGM || name == AudioClipName::GameBGM; }

}  // namespace BINGO
