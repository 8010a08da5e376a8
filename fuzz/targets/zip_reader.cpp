// Zip archives from bytes (asset bundles): every listed entry is read. Bytes that are not
// an archive, and damaged entries, are ArchiveErrors.
#include "FuzzSupport.h"
#include "platform/archive/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<Platform::ZipReader> zip;
  try {
    zip = Platform::ZipReader::Open(std::vector<std::uint8_t>(data, data + size));
  } catch (const Platform::ArchiveError&) {
    return 0;
  }
  for (const auto& name : zip->Names()) {
    Fuzz::Expect(zip->Contains(name), "a listed entry is contained");
    try {
      zip->Read(name);
    } catch (const Platform::ArchiveError&) {
    }
  }
  zip->Read("no such entry");
  return 0;
}
