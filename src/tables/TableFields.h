// The game tables held by the table holders: one X(Type, Name) entry per holder field
// m<Name>; <Name> is also the name text updates use.
#pragma once

// Expands X once per table, so the members of a table set and the list that walks them come from
// one place and stay in step. Type and name are separate because WheelConfig serves two entries,
// NormalWheelConfig and CashWheelConfig. Names must be unique, as they become member names and
// select the JSON and CSV files. A new entry needs a default-constructible Table type and a
// built-in file, or loading throws.
#define BINGO_TABLE_FIELDS(X)                          \
  X(RewardSpriteConfig, RewardSpriteConfig)            \
  X(BingoExtraBonusConfig, BingoExtraBonusConfig)      \
  X(BingoBallConfig, BingoBallConfig)                  \
  X(MarqueeItemDataConfig, MarqueeItemDataConfig)      \
  X(ScratchConfig, ScratchConfig)                      \
  X(PrizeDataConfig, PrizeDataConfig)                  \
  X(PrizeBubbleConfig, PrizeBubbleConfig)              \
  X(DailyPrizeConfig, DailyPrizeConfig)                \
  X(DailyItemConfig, DailyItemConfig)                  \
  X(MainRandomBubbleConfig, MainRandomBubbleConfig)    \
  X(RewardConfig, RewardConfig)                        \
  X(WheelConfig, NormalWheelConfig)                    \
  X(WheelConfig, CashWheelConfig)                      \
  X(CashWithDrawConfig, CashWithDrawConfig)            \
  X(DisclaimerConfig, DisclaimerConfig)                \
  X(ShopConfig, ShopConfig)                            \
  X(BingoSlotsConfig, BingoSlotsConfig)                \
  X(BingoTileRewardConfig, BingoTileRewardConfig)      \
  X(RandomBoxConfig, RandomBoxConfig)                  \
  X(CashBubbleConfig, CashBubbleConfig)                \
  X(DailyTaskConfig, DailyTaskConfig)                  \
  X(BingoGameConfig, BingoGameConfig)                  \
  X(UnlockConfig, UnlockConfig)
