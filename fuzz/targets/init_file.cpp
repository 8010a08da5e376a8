// The release's init file: a JSON object with the lists of code modules, bundles and
// start-up objects. Text that is not a JSON object, and a list that is missing or holds
// something other than names, are std::runtime_errors.
#include <stdexcept>

#include "FuzzSupport.h"
#include "delivery/InitFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<BINGO::InitFile> file;
  try {
    file = BINGO::InitFile::Parse(std::string(Fuzz::Text(data, size)));
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const char* member : {"dllNames", "abNames", "initNames"}) {
    try {
      file->Names(member);
    } catch (const std::runtime_error&) {
    }
  }
  const auto again = BINGO::InitFile::Parse(file->ToString());
  Fuzz::Expect(again.ToString() == file->ToString(), "a written init file reads back the same");
  return 0;
}
