/*
 * Implements subcommands of the packing tool and the table that maps each command name to its help
 * text and function. A command here first parses its arguments, then reads its input, and writes a
 * file or prints the result. Those that encipher, decipher or derive stored names load the
 * settings first, because the content key depends on them. They return 0 on success and report bad
 * input by throwing UsageError.
 */
#include "Commands.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "Args.h"
#include "Files.h"
#include "Keys.h"
#include "Pack.h"
#include "Publish.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Csv.h"
#include "launcher/Rez2Manifest.h"
#include "launcher/Rez2WebServer.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/AppInfo.h"

namespace Rez2Pack {
namespace fs = std::filesystem;
using Rez2::Bytes;

// Must run before any cipher or name call, since those depend on the process-wide settings it
// configures. A standard exception becomes a UsageError, so a bad settings file ends like a bad
// argument.
void UseSettings(const Args& args) {
  const std::string path = args.Value("--settings");
  try {
    Platform::AppInfo::Configure(path);
    Rez2::Rez2AESTool::ContentKey();  // checks the key parameters now
  } catch (const std::exception& e) {
    throw UsageError(std::string("settings: ") + e.what());
  }
}

namespace {

int Config(const std::vector<std::string>& argv) {
  Args args(argv, {"--settings"}, {});
  args.ExpectPositionals(2, 2, "INPUT OUTPUT");
  UseSettings(args);
  const std::string& input = args.Positionals()[0];
  const Bytes plain = ReadFile(input);
  const std::string text(plain.begin(), plain.end());
  const std::string ext = fs::path(input).extension().string();
  try {
    // Only the exact extension .json selects JSON; anything else, .JSON included, is read as CSV.
    // The parse is just a check: the text is enciphered as it was read, and nothing is written
    // when the check fails.
    if (ext == ".json") {
      if (!nlohmann::json::accept(text)) throw std::runtime_error("not valid JSON");
    } else {
      const auto rows = Rez2::ParseCsv(text);
      if (rows.empty()) throw std::runtime_error("no header line");
    }
  } catch (const std::exception& e) {
    throw UsageError(input + ": " + e.what());
  }
  WriteFile(args.Positionals()[1], FromText(Rez2::AesDecryptConfig::MakeText(text)));
  return 0;
}

int Bundle(const std::vector<std::string>& argv) {
  Args args(argv, {"--settings", "--out"}, {"--store"});
  args.ExpectPositionals(1, SIZE_MAX, "at least one ENTRY (PATH or NAME=PATH)");
  UseSettings(args);
  Platform::ZipWriter zip;
  for (const std::string& entry : args.Positionals()) {
    // The first = splits the entry, so a=b=c stores the file b=c under the name a. A path that
    // itself holds = therefore needs the NAME=PATH form.
    const std::size_t eq = entry.find('=');
    const std::string path = eq == std::string::npos ? entry : entry.substr(eq + 1);
    const std::string name = eq == std::string::npos ? fs::path(path).filename().string() : entry.substr(0, eq);
    // Refuses absolute names and any with two dots in a row, so a..b is turned down as well as
    // ../b.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
      throw UsageError("bad entry name \"" + name + "\"");
    // The last argument asks for compression, which --store turns off.
    zip.Add(name, ReadFile(path), !args.Has("--store"));
  }
  WriteFile(args.Value("--out"), Rez2::Rez2AESTool::AesEncrypt(zip.Finish(), Rez2::Rez2AESTool::ContentKey()));
  return 0;
}

int Manifest(const std::vector<std::string>& argv) {
  Args args(argv, {"--out"}, {});
  args.ExpectPositionals(1, 1, "FOLDER");
  const fs::path folder = args.Positionals()[0];
  if (!fs::is_directory(folder)) throw UsageError(folder.string() + " is not a folder");
  const std::string out = args.Value("--out", "");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.front() == '.') continue;
    // A manifest kept in the folder must not list itself, since writing it would change its own
    // hash. exists comes first because on a first run there is no output file to compare with.
    if (!out.empty() && fs::exists(out) && fs::equivalent(e.path(), out)) continue;
    names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the names enter the manifest in the same order
  // on each run.
  std::sort(names.begin(), names.end());
  Rez2::Rez2Dic dic;
  for (const auto& name : names)
    dic.Set(name, Platform::Crypto::ToHex(Platform::Crypto::Sha256File((folder / name).string())));
  if (out.empty()) std::cout << dic.ToJson() << "\n";
  else WriteFile(out, FromText(dic.ToJson()));
  return 0;
}

int Name(const std::vector<std::string>& argv) {
  Args args(argv, {"--settings", "--mode"}, {});
  args.ExpectPositionals(1, 1, "LOGICAL-NAME");
  const std::string mode = args.Value("--mode", "HX");
  if (mode != "PT" && mode != "HX") throw UsageError("--mode must be PT or HX");
  // Loaded in PT mode too, although the name is then printed unchanged, so --settings is required
  // in both modes.
  UseSettings(args);
  const std::string& name = args.Positionals()[0];
  std::cout << (mode == "PT" ? name : Rez2::Rez2AESTool::GetHXFileName(name)) << "\n";
  return 0;
}

int Decipher(const std::vector<std::string>& argv) {
  Args args(argv, {"--settings"}, {"--bundle"});
  args.ExpectPositionals(1, 1, "FILE");
  UseSettings(args);
  const Bytes bytes = ReadFile(args.Positionals()[0]);
  try {
    if (args.Has("--bundle")) {
      // Undoes Bundle in reverse: the whole file is deciphered before it is opened as a zip.
      auto zip = Platform::ZipReader::Open(Rez2::Rez2AESTool::AesDecrypt(bytes, Rez2::Rez2AESTool::ContentKey()));
      for (const auto& name : zip->Names()) std::cout << name << "\t" << zip->Read(name)->size() << "\n";
    } else {
      std::cout << Rez2::AesDecryptConfig::GetText(std::string(bytes.begin(), bytes.end()));
    }
  } catch (const std::exception& e) {
    throw UsageError(args.Positionals()[0] + ": cannot decipher (" + e.what() + ")");
  }
  return 0;
}

std::time_t ParseUtc(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%Y%m%dT%H%M%SZ", &tm);
  // strptime also takes fields without leading zeros, so the length is checked: 8 digits, T, 6
  // digits and Z make 16. The test of *end refuses trailing text.
  if (!end || *end || text.size() != 16) throw UsageError("--time must read yyyyMMddTHHmmssZ, e.g. 20240131T235959Z");
  // timegm reads the fields as UTC; mktime would shift them by the local time zone.
  return timegm(&tm);
}

int Presign(const std::vector<std::string>& argv) {
  Args args(argv, {"--bucket", "--region", "--domain", "--time"}, {});
  args.ExpectPositionals(1, 1, "PATH");
  auto credentials = Rez2::Rez2StorageCredentials::FromEnvironment();
  // --domain overrides the environment, so it is applied before the check for an empty domain.
  if (args.Has("--domain")) credentials.storageDomain = args.Value("--domain");
  if (credentials.accessKeyId.empty()) throw UsageError("REZ2_AWS_ACCESS_KEY_ID is not set");
  if (credentials.secretAccessKey.empty()) throw UsageError("REZ2_AWS_SECRET_ACCESS_KEY is not set");
  if (credentials.storageDomain.empty()) throw UsageError("no storage domain (--domain or REZ2_STORAGE_DOMAIN)");
  auto& server = Rez2::Rez2WebServer::Instance();
  server.SetCredentials(credentials);
  server.SetBucketAndRegion(args.Value("--bucket"), args.Value("--region"));
  // A given time in place of the clock makes the URL repeatable for the same input. The server is
  // a shared instance and needs its credentials, bucket, region, time and path set before Get2Url.
  server.SetFixedTime(ParseUtc(args.Value("--time")));
  std::string path = args.Positionals()[0];
  if (path.empty() || path.front() != '/') path = "/" + path;
  server.set_file_path(path);
  std::cout << server.Get2Url() << "\n";
  return 0;
}

}  // namespace

const std::vector<Command>& AllCommands() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const std::vector<Command> commands = {
      {"config",
       "rez2pack config --settings FILE INPUT OUTPUT\n"
       "  Enciphers a CSV table or a JSON file (by extension) into a configuration file.",
       &Config},
      {"bundle",
       "rez2pack bundle --settings FILE --out OUTPUT [--store] ENTRY...\n"
       "  Zips the entries (PATH, named by its file name, or NAME=PATH) and enciphers the archive.\n"
       "  --store keeps entries uncompressed.",
       &Bundle},
      {"manifest",
       "rez2pack manifest FOLDER [--out FILE]\n"
       "  Prints (or writes) the manifest: the SHA-256 of every stored file directly in FOLDER.",
       &Manifest},
      {"name",
       "rez2pack name --settings FILE [--mode PT|HX] LOGICAL-NAME\n"
       "  Prints the stored name of a logical name (HX by default).",
       &Name},
      {"decipher",
       "rez2pack decipher --settings FILE [--bundle] FILE\n"
       "  Prints a configuration file's text, or with --bundle lists a bundle's assets and sizes.",
       &Decipher},
      {"presign",
       "rez2pack presign --bucket NAME --region NAME [--domain DOMAIN] --time yyyyMMddTHHmmssZ PATH\n"
       "  Prints the pre-signed GET URL of PATH at the given UTC time. The credential comes from\n"
       "  REZ2_AWS_ACCESS_KEY_ID and REZ2_AWS_SECRET_ACCESS_KEY (or REZ2_CREDENTIALS_FILE); the\n"
       "  domain from --domain or REZ2_STORAGE_DOMAIN.",
       &Presign},
      {"pack", PackHelp, &Pack},
      {"publish", PublishHelp, &Publish},
      {"keygen", KeygenHelp, &Keygen},
  };
  return commands;
}

}  // namespace Rez2Pack
