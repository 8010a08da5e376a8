// Speed of the launcher's hot paths: opening a 20 MB bundle, hashing a cached bundle, and
// comparing manifests of 1,000 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Manifest.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/AppInfo.h"

namespace {

constexpr std::size_t kBundleBytes = 20u << 20;

// Twenty stored entries of 1 MB of random bytes (assets such as images do not compress).
const Rez2::Bytes& SealedBundle() {
  // Built on the first call and then shared, so both users of the bundle must call this before
  // their loop to keep the building out of the timing.
  static const Rez2::Bytes sealed = [] {
    // Configured before ContentKey is asked for. BM_DecipherAndOpenBundle relies on this as well:
    // it calls SealedBundle first and takes its key afterwards.
    Platform::AppInfo::Configure(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
    Platform::ZipWriter zip;
    for (int i = 0; i < 20; ++i) zip.Add("asset" + std::to_string(i) + ".png", Platform::Crypto::RandomBytes(1 << 20), false);
    return Rez2::Rez2AESTool::AesEncrypt(zip.Finish(), Rez2::Rez2AESTool::ContentKey());
  }();
  return sealed;
}

void BM_DecipherAndOpenBundle(benchmark::State& state) {
  const auto& sealed = SealedBundle();
  const std::string key = Rez2::Rez2AESTool::ContentKey();
  for (auto _ : state) {
    // Decrypts the whole bundle and opens the archive from memory; the loop asks for the entry
    // names but extracts no entry.
    auto reader = Platform::ZipReader::Open(Rez2::Rez2AESTool::AesDecrypt(sealed, key));
    benchmark::DoNotOptimize(reader->Names().size());
  }
  // Speed is counted on the encrypted size, the bytes that go into AesDecrypt.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sealed.size()));
}
BENCHMARK(BM_DecipherAndOpenBundle)->Unit(benchmark::kMillisecond);

void BM_Sha256OfCachedBundle(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "launcher_bench_bundle";
  {
    // The enclosing block closes the stream, so all bytes are written out before the file is
    // hashed.
    std::ofstream out(path, std::ios::binary);
    const auto& sealed = SealedBundle();
    out.write(reinterpret_cast<const char*>(sealed.data()), static_cast<std::streamsize>(sealed.size()));
  }
  for (auto _ : state) benchmark::DoNotOptimize(Platform::Crypto::Sha256File(path.string()));
  // The size is read from the file, so this has to come before the removal.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_Sha256OfCachedBundle)->Unit(benchmark::kMillisecond);

// Two manifests that differ in a known way. Every tenth name is missing locally (100 names), and
// of the rest those with i divisible by 7 hold another value (128), so 772 of 1,000 agree. For
// example, 10 is missing, 7 is changed and 8 is equal.
std::pair<Rez2::Rez2Dic, Rez2::Rez2Dic> Manifests() {
  Rez2::Rez2Dic remote, local;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = Platform::Crypto::ToHex(Platform::Crypto::Md5(Platform::Crypto::View(std::to_string(i))));
    const std::string value = Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(name)));
    remote.Set(name, value);
    if (i % 10) local.Set(name, i % 7 ? value : "changed");
  }
  return {remote, local};
}

void BM_ManifestCompare1000(benchmark::State& state) {
  const auto [remote, local] = Manifests();
  for (auto _ : state) benchmark::DoNotOptimize(Rez2::ChangedNames(remote, local));
}
BENCHMARK(BM_ManifestCompare1000)->Unit(benchmark::kMicrosecond);

// The whole comparison step: the local manifest read from its JSON text, then compared.
void BM_ManifestParseAndCompare1000(benchmark::State& state) {
  const auto [remote, local] = Manifests();
  // Written once before the loop, so a pass pays for the parsing but not for making the text; the
  // remote side stays parsed.
  const std::string json = local.ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(Rez2::ChangedNames(remote, *Rez2::Rez2Dic::Parse(json)));
}
BENCHMARK(BM_ManifestParseAndCompare1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
