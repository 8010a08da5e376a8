/*
 * Fills the check view from the saved round history when its button is tapped, and hides it again
 * on back or whenever the component is enabled. The texts are built at each opening, so they match
 * the history at that moment.
 */
#include "bingo/RoundCheckView.h"

#include "bingo/RoundCheckText.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace BINGO {

void RoundCheckView::Fields(Platform::FieldVisitor& v) {
  v.Field("mOpenButton", mOpenButton);
  v.Field("mBackButton", mBackButton);
  v.Field("mView", mView);
  v.Field("mDetails", mDetails);
  v.Field("mVerify", mVerify);
  v.Field("mHistory", mHistory);
  v.Field("mHistoryScroll", mHistoryScroll);
}

void RoundCheckView::Awake() {
  if (mOpenButton) Extension::AddClickEvent(mOpenButton.Get(), [this] { Open(); });
  if (mBackButton) Extension::AddClickEvent(mBackButton.Get(), [this] { Close(); });
}

void RoundCheckView::Open() {
  if (!mView || !SaveManager::Instance()) return;
  const RoundHistory& history = SaveManager::GetRoundHistory();
  // With no round saved the view stays shut; back() below needs at least one entry.
  if (history.rounds.empty()) return;
  const RoundEntry& last = history.rounds.back();
  if (mDetails) mDetails->text = RoundCheckText::Details(last);
  if (mVerify) mVerify->text = RoundCheckText::VerifyCommand(last);
  if (mHistory) mHistory->text = RoundCheckText::HistoryLines(history);
  mView->SetActive(true);
  // Comes after the new text and the activation, so the scroll position of an earlier opening
  // doesn't carry over.
  if (mHistoryScroll) mHistoryScroll->SetVerticalNormalizedPosition(1);
}

void RoundCheckView::Close() {
  if (mView) mView->SetActive(false);
}

// Also false when a parent of the view is switched off.
bool RoundCheckView::IsOpen() const { return mView && mView->activeInHierarchy(); }

}  // namespace BINGO
