/*
 * Reads files whole and converts between content names and file URLs. Calls that take a name go
 * through Below, which checks it with CheckName and joins it to a folder; calls that take a path
 * skip that check. Both then reach ReadWhole, whose failure reason ReadOrThrow turns into
 * ContentFileError and ReadOrNothing into an empty optional. ReadUrl picks one of these two routes
 * by the form of the URL, and ContentUrl builds URLs that it can read back.
 */
#include "platform/system/ContentFiles.h"

#include <SDL.h>

#include <system_error>

#include "platform/system/AppInfo.h"

namespace Platform {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The whole file, or nothing with `why` set when it cannot be opened or read.
template <class Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path& path, std::string& why) {
  std::error_code ec;
  // Tested before opening, so a folder gets its own reason instead of whatever SDL would report.
  if (std::filesystem::is_directory(path, ec)) {
    why = "it is a folder";
    return std::nullopt;
  }
  const std::string name = path.string();
  SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
  if (!rw) {
#ifdef __ANDROID__
    const bool onDisk = path.is_absolute();  // a relative name is a package asset
#else
    const bool onDisk = true;
#endif
    // The existence test only makes sense for a path the file system can see; otherwise SDL's own
    // message is the reason.
    why = onDisk && !std::filesystem::exists(path, ec) ? "no such file" : SDL_GetError();
    return std::nullopt;
  }
  const Sint64 size = SDL_RWsize(rw);
  Bytes bytes;
  // SDL_RWread returns 0 both at the end and on an error, so the error text is what tells them
  // apart. An older message left in place would make a good read look failed.
  SDL_ClearError();
  // One read of the size the file has; then, for streams that grow or do not know their
  // size, blocks until the end.
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    // Cuts the buffer to what really arrived, which the short read test below relies on.
    bytes.resize(SDL_RWread(rw, bytes.data(), 1, bytes.size()));
  }
  // Skipped after a short first read: with 60 of 100 bytes the function goes on to report the
  // shortfall. A size of zero or below says nothing certain, so the blocks are read until the end.
  if (size <= 0 || bytes.size() == static_cast<size_t>(size)) {
    char block[64 * 1024];
    while (const size_t got = SDL_RWread(rw, block, 1, sizeof block)) bytes.insert(bytes.end(), block, block + got);
  }
  // Copied before SDL_RWclose, which could set an error of its own.
  const std::string error = SDL_GetError();
  SDL_RWclose(rw);
  if (!error.empty()) {
    why = error;
    return std::nullopt;
  }
  if (size >= 0 && bytes.size() < static_cast<size_t>(size)) {
    why = "it ended after " + std::to_string(bytes.size()) + " of " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  return bytes;
}

std::string ReadOrThrow(const std::filesystem::path& path) {
  std::string why;
  if (auto bytes = ReadWhole<std::string>(path, why)) return std::move(*bytes);
  throw ContentFileError("cannot read " + path.string() + ": " + why);
}

std::optional<std::string> ReadOrNothing(const std::filesystem::path& path, std::string* why) {
  std::string reason;
  auto bytes = ReadWhole<std::string>(path, reason);
  if (!bytes && why) *why = path.string() + ": " + reason;
  return bytes;
}

// `name` below `folder`; an empty folder leaves the name relative (the package's assets).
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view name) {
  // The check must come before the join, because operator/ drops `folder` when the right side is
  // an absolute path.
  ContentFiles::CheckName(name);
  return folder.empty() ? std::filesystem::path(name) : folder / name;
}

// '/' and ':' stay as they are so that an encoded path keeps its shape. '?', '#' and '%' are
// escaped, since ReadUrl gives them a meaning.
bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~' || c == '/' || c == ':';
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // Made unsigned so that bytes above 0x7F give a table index from 0 to 15: a space (0x20)
    // becomes %20 and 0xC3 becomes %C3.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view text, std::string_view url) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text, so a trailing "%4" is a bad escape, while "%41" gives
    // 4 * 16 + 1 = 65, 'A'.
    const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) throw ContentFileError("bad escape in " + Quoted(url));
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  // Checked after decoding to catch %00, at which a C string path would end early.
  if (out.find('\0') != std::string::npos) throw ContentFileError("a NUL byte in " + Quoted(url));
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

void ContentFiles::CheckName(std::string_view name) {
  auto refuse = [&](const char* why) { throw ContentFileError("file name " + Quoted(name) + " " + why); };
  if (name.empty()) refuse("is empty");
  if (name.find('\0') != std::string_view::npos) refuse("holds a NUL byte");
  if (name.front() == '/' || name.front() == '\\' || std::filesystem::path(name).has_root_name())
    refuse("is not relative");
  size_t start = 0;
  // Only a part that is exactly ".." is refused, so "a..b" passes and "a/../b" does not. '\'
  // separates parts too. With a trailing separator `start` equals the size, and the last part is
  // empty and accepted.
  while (start <= name.size()) {
    const size_t end = name.find_first_of("/\\", start);
    const std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") refuse("leaves its folder");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::string ContentFiles::ReadContent(std::string_view name) {
  return ReadOrThrow(Below(AppInfo::streamingAssetsPath(), name));
}

std::optional<std::string> ContentFiles::TryReadContent(std::string_view name, std::string* why) {
  return ReadOrNothing(Below(AppInfo::streamingAssetsPath(), name), why);
}

// The folder is looked up before the name is checked, so even a refused name may create the data
// folder, and persistentDataPath's own exceptions pass through here and through TryReadData.
std::string ContentFiles::ReadData(std::string_view name) {
  return ReadOrThrow(Below(AppInfo::persistentDataPath(), name));
}

std::optional<std::string> ContentFiles::TryReadData(std::string_view name, std::string* why) {
  return ReadOrNothing(Below(AppInfo::persistentDataPath(), name), why);
}

std::string ContentFiles::ReadIn(const std::filesystem::path& folder, std::string_view name) {
  return ReadOrThrow(Below(folder, name));
}

std::optional<std::string> ContentFiles::TryReadIn(const std::filesystem::path& folder, std::string_view name,
                                                   std::string* why) {
  return ReadOrNothing(Below(folder, name), why);
}

std::string ContentFiles::ReadFile(const std::filesystem::path& path) { return ReadOrThrow(path); }

std::optional<std::string> ContentFiles::TryReadFile(const std::filesystem::path& path, std::string* why) {
  return ReadOrNothing(path, why);
}

bool ContentFiles::TryReadBytes(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string* why) {
  std::string reason;
  auto bytes = ReadWhole<std::vector<uint8_t>>(path, reason);
  if (!bytes) {
    if (why) *why = path.string() + ": " + reason;
    return false;
  }
  // Assigned only on success; after a failure `out` keeps its old content.
  out = std::move(*bytes);
  return true;
}

std::string ContentFiles::ContentUrl(std::string_view name) {
  CheckName(name);
  const std::filesystem::path folder = AppInfo::streamingAssetsPath();
  if (folder.empty()) return "file:" + PercentEncode(name);
  return "file://" + PercentEncode(std::filesystem::absolute(folder).generic_string() + "/" + std::string(name));
}

std::string ContentFiles::ReadUrl(std::string_view url) {
  if (Lower(url.substr(0, 5)) != "file:") throw ContentFileError(Quoted(url) + " is not a file URL");
  std::string_view rest = url.substr(5);
  // The query and fragment are cut before decoding, so an escaped %3F or %23 remains part of the
  // file name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    const bool local = host.empty() || Lower(host) == "localhost";
    if (slash == std::string_view::npos || !local)
      throw ContentFileError(Quoted(url) + " is not a path on this device");
    return ReadFile(PercentDecode(rest.substr(slash), url));
  }
  if (rest.starts_with("/")) return ReadFile(PercentDecode(rest, url));
  // Decoded first, then checked by ReadContent, so "%2E%2E/x" is refused just like "../x".
  return ReadContent(PercentDecode(rest, url));
}

}  // namespace Platform
