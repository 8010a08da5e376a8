/*
 * Rewrites the label only when the round generation differs from the one last shown, so the
 * refresh at each update is cheap.
 */
#include "bingo/RoundFingerprintLabel.h"

#include "bingo/RoundCheckText.h"
#include "bingo/RoundRandom.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace BINGO {

void RoundFingerprintLabel::Fields(Platform::FieldVisitor& v) { v.Field("mText", mText); }

void RoundFingerprintLabel::Refresh() {
  if (!mText || shownGeneration_ == RoundRandom::Generation()) return;
  shownGeneration_ = RoundRandom::Generation();
  // Without a round the label is emptied.
  mText->text = RoundRandom::HasRound() ? RoundCheckText::Label(RoundRandom::Current()) : std::string();
}

}  // namespace BINGO
