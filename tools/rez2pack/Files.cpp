/*
 * Reads whole files into memory as bytes or text, and replaces files through a sibling temporary;
 * an input that cannot be opened becomes a usage error.
 */
#include "Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Args.h"

namespace Rez2Pack {
namespace fs = std::filesystem;

Rez2::Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read " + path.string());
  return Rez2::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
  const Rez2::Bytes bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteFile(const fs::path& target, const Rez2::Bytes& bytes) {
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  const fs::path temp = target.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out buffered write errors while the old target is still in place; the
    // block then closes the stream before the rename.
    if (!out.flush()) throw std::runtime_error("cannot write " + target.string());
  }
  fs::rename(temp, target);
}

}  // namespace Rez2Pack
