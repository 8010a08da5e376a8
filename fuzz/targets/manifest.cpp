// The bundle manifest: a flat JSON object of texts. Malformed JSON or a member that is not
// text is a Rez2Error; a manifest that reads is written back to the same entries.
#include "FuzzSupport.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<Rez2::Rez2Dic> manifest;
  try {
    manifest = Rez2::Rez2Dic::Parse(std::string(Fuzz::Text(data, size)));
  } catch (const Rez2::Rez2Error&) {
    return 0;
  }
  if (!manifest) return 0;
  const auto again = Rez2::Rez2Dic::Parse(manifest->ToJson());
  Fuzz::Expect(again && again->Entries() == manifest->Entries(), "a written manifest reads back the same, in order");
  Fuzz::Expect(Rez2::ChangedNames(*manifest, *again).empty(), "a manifest has no changes against itself");
  for (const auto& [name, value] : manifest->Entries())
    Fuzz::Expect(manifest->Find(name) && *manifest->Find(name) == value, "every entry is found by name");
  return 0;
}
