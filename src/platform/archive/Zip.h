// Zip archives held in memory: read named entries from bytes, write named byte blobs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZipReader {
 public:
  // Takes the archive bytes; throws ArchiveError when they are not a zip archive.
  static std::unique_ptr<ZipReader> Open(std::vector<std::uint8_t> bytes);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // Entry names in archive order (folder entries left out).
  const std::vector<std::string>& Names() const { return names_; }
  bool Contains(const std::string& name) const;
  // The entry's bytes; none when there is no such entry. Throws ArchiveError on a damaged entry.
  std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const;

 private:
  ZipReader() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> names_;
};

class ZipWriter {
 public:
  // Adds (or replaces) an entry; `compress` deflates it, otherwise it is stored as is.
  void Add(std::string name, std::vector<std::uint8_t> bytes, bool compress = true);
  void Add(std::string name, std::span<const std::uint8_t> bytes, bool compress = true) {
    Add(std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()), compress);
  }
  // The archive's bytes, entries in the order they were first added.
  std::vector<std::uint8_t> Finish() const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool compress;
  };
  std::vector<Entry> entries_;
};

}  // namespace Platform
