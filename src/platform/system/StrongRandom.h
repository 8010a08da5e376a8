// Cryptographically strong random numbers from OpenSSL's RAND_bytes. Every call throws
// std::runtime_error when the source cannot deliver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class StrongRandom {
 public:
  static std::vector<uint8_t> Bytes(size_t count);
  static void Fill(std::span<uint8_t> out);
  static uint32_t NextUInt32();
  static uint64_t NextUInt64();
  // Uniform in [min, maxExclusive) without modulo bias; returns min when maxExclusive <= min.
  static int NextInt(int min, int maxExclusive);
};

}  // namespace Platform
