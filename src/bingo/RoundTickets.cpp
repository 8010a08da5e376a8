/*
 * Charges tickets and then starts a round. Both ways of playing call Pay first and stop when it
 * fails, so the board count, the screen and the analytics event follow only after the tickets are
 * taken. The board count is set before the game screen opens or the next round starts.
 */
#include "bingo/RoundTickets.h"

#include "ads_analytics/AdjustEventManager.h"
#include "audio/AudioManager.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "core/save/SaveManager.h"
#include "screens/panels/PanelManager.h"
#include "tables/BingoGameConfig.h"
#include "tables/ConfigManager.h"

namespace BINGO {

namespace {

bool Pay(int cost) {
  // A balance equal to the cost is enough: 34 tickets pay a cost of 34.
  if (RoundTickets::Tickets() < cost) {
    PanelManager::ShowPanel("AddCardPanel");
    return false;
  }
  SaveManager::UpdateItem<int>(RewardType::BingoCard, -cost);
  if (RoundLinks::ResetNewCardTime) RoundLinks::ResetNewCardTime();
  return true;
}

void SendSelectCard(int cards) {
  if (auto* analytics = AdjustEventManager::Instance()) analytics->SendSelectCardPlay(cards);
}

}  // namespace

int RoundTickets::Tickets() { return SaveManager::GetItem<int>(RewardType::BingoCard); }

bool RoundTickets::PlayFromHome(int cards) {
  AudioManager::PlayAudio(AudioClipName::PlayButton, false);
  // Without the config tables each card costs a flat 17 tickets, so 2 cards cost 34.
  const int cost = ConfigManager::Instance() ? ConfigManager::BingoGameConfig().GetNeedCard(cards) : 17 * cards;
  if (!Pay(cost)) return false;
  GameHelper::SetBingoBoardCount(cards);
  PanelManager::ShowPanel("GamePanel");
  // The link is optional and is skipped while nothing has filled it.
  if (RoundLinks::InOrOutGame) RoundLinks::InOrOutGame();
  SendSelectCard(cards);
  return true;
}

bool RoundTickets::PlayFromReplay(int cards, int oneCardUse) {
  if (!Pay(cards * oneCardUse)) return false;
  GameHelper::SetBingoBoardCount(cards);
  GameHelper::StartGame();
  SendSelectCard(cards);
  return true;
}

}  // namespace BINGO
