// Enciphered configuration files (character mask, Base64, AES under the content key): the
// input is deciphered and, when that works, read as a launcher table; any input enciphered
// by the packing side deciphers to itself. Bad cipher text is a CryptoError.
#include "FuzzSupport.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2ConfigTables.h"
#include "platform/crypto/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietSetUp();
  const std::string text(Fuzz::Text(data, size));
  try {
    const std::string plain = Rez2::AesDecryptConfig::GetText(text);
    Rez2::LaunchConfig table;
    try {
      table.Load(plain);
    } catch (const Rez2::Rez2CsvError&) {
    }
  } catch (const Platform::Crypto::CryptoError&) {
  }
  Fuzz::Expect(Rez2::AesDecryptConfig::GetText(Rez2::AesDecryptConfig::MakeText(text)) == text,
               "enciphered text deciphers to itself");
  return 0;
}
