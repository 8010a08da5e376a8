/*
 * Derives what a round shows and draws from its 32 seed bytes by hashing. Fingerprint hashes text,
 * with the seed written as hex, while Stream hashes the raw bytes followed by the stream name; a
 * recomputation has to keep that difference. Nothing is cached, so each call hashes again.
 */
#include "bingo/RoundSeed.h"

#include "platform/crypto/Crypto.h"

namespace BINGO {

namespace Crypto = Platform::Crypto;

std::string RoundSeed::SeedHex() const { return Crypto::ToHex(bytes); }

std::string RoundSeed::Fingerprint() const {
  return Crypto::ToHex(Crypto::Sha256(Crypto::View(SeedHex() + std::to_string(round) + tables)));
}

Platform::RandomGenerator RoundSeed::Stream(std::string_view name) const {
  Crypto::Bytes input(bytes.begin(), bytes.end());
  input.insert(input.end(), name.begin(), name.end());
  const auto digest = Crypto::Sha256(input);
  std::array<uint32_t, 4> state{};
  // Digest bytes 01 02 03 04 become the word 0x04030201. The words must start at zero because the
  // bytes are OR-ed in.
  for (size_t w = 0; w < state.size(); ++w)
    for (size_t b = 0; b < 4; ++b) state[w] |= static_cast<uint32_t>(digest[w * 4 + b]) << (8 * b);
  Platform::RandomGenerator generator(0);
  generator.SetState(state);
  return generator;
}

std::optional<std::array<uint8_t, RoundSeed::kBytes>> RoundSeed::ParseSeed(std::string_view hex) {
  if (hex.size() != kBytes * 2) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::array<uint8_t, kBytes> out{};
  for (size_t i = 0; i < kBytes; ++i) {
    const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The text "aF" gives 10 * 16 + 15 = 175.
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return out;
}

}  // namespace BINGO
