/*
 * Draws 32 seed bytes for a round and derives from them the fingerprint and three separate
 * generators, so picks from one stream don't shift the others. Begin has to run before Deal or
 * Extra is used; until then both are plain generators built from 0.
 */
#include "bingo/RoundRandom.h"

#include "platform/system/StrongRandom.h"

namespace BINGO {

std::array<uint8_t, RoundSeed::kBytes> RoundRandom::NewSeed() {
  std::array<uint8_t, RoundSeed::kBytes> bytes{};
  if (!Platform::Random::IsSeeded()) {
    Platform::StrongRandom::Fill(bytes);
    return bytes;
  }
  auto& shared = Platform::Random::Generator();
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = shared.NextUInt32();
    // Lowest byte first: the word 0x04030201 is stored as 01 02 03 04.
    for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  return bytes;
}

const RoundSeed& RoundRandom::Begin(int round, std::string tables) {
  current_.bytes = NewSeed();
  current_.round = round;
  current_.tables = std::move(tables);
  fingerprint_ = current_.Fingerprint();
  deal_ = current_.Stream(RoundStreams::kDeal);
  extra_ = current_.Stream(RoundStreams::kExtra);
  // Has to come after NewSeed, which in a seeded run draws its eight words from this same
  // generator.
  Platform::Random::Generator().SetState(current_.Stream(RoundStreams::kPlay).State());
  hasRound_ = true;
  ++generation_;
  return current_;
}

void RoundRandom::ResetStatics() {
  hasRound_ = false;
  generation_ = 0;
  current_ = RoundSeed{};
  fingerprint_.clear();
}

}  // namespace BINGO
