/*
 * Reads and writes zip archives in memory through libzip. Opening a reader hands its own copy of
 * the bytes to libzip and collects the entry names; later reads look an entry up by name, unpack
 * it in chunks and check it before returning anything. The writer only gathers entries, and the
 * archive is built in one go when it is finished, so finishing twice without a change in between
 * starts from the same input. Failures reported by libzip surface as ArchiveError, with the
 * handles released by hand on those paths.
 */
#include "platform/archive/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>

namespace Platform {
namespace {

// zlib takes a 32-bit length, so the data is fed in pieces of at most 1 GiB, each call carrying
// the running value on. A 2.5 GiB buffer takes three calls; an empty one returns zlib's initial
// value.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    crc = crc32(crc, bytes.data() + done, n);
    done += n;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

// The archive borrows the bytes instead of copying them, so they must stay unchanged for as long
// as it is open. The destructor body runs before the members are destroyed, which closes the
// archive while its bytes still exist.
struct ZipReader::Impl {
  std::vector<std::uint8_t> bytes;
  zip_t* archive = nullptr;
  ~Impl() {
    if (archive) zip_discard(archive);
  }
};

std::unique_ptr<ZipReader> ZipReader::Open(std::vector<std::uint8_t> bytes) {
  // libzip reads zero bytes as an empty archive; a file with nothing in it is no archive.
  if (bytes.empty()) throw ArchiveError("not a zip archive: no bytes");
  auto reader = std::unique_ptr<ZipReader>(new ZipReader());
  reader->impl_ = std::make_unique<Impl>();
  Impl& impl = *reader->impl_;
  impl.bytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which the vector owns.
  zip_source_t* source = zip_source_buffer_create(impl.bytes.data(), impl.bytes.size(), 0, &error);
  if (!source) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ArchiveError("zip: " + why);
  }
  impl.archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!impl.archive) {
    // A successful open takes over the source; after a failed one it still belongs to the caller
    // and must be freed here.
    zip_source_free(source);
    // The text is copied out before the error is finished, because the message can live inside the
    // error object.
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ArchiveError("not a zip archive: " + why);
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(impl.archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(impl.archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    std::string text = name;
    // A trailing slash marks a folder entry. Entries with an empty or unreadable name are left out
    // as well.
    if (!text.empty() && text.back() != '/') reader->names_.push_back(std::move(text));
  }
  return reader;
}

ZipReader::~ZipReader() = default;

bool ZipReader::Contains(const std::string& name) const {
  // This asks the archive, not the name list, so a folder entry such as "a/" is found here
  // although Names leaves it out.
  return zip_name_locate(impl_->archive, name.c_str(), 0) >= 0;
}

std::optional<std::vector<std::uint8_t>> ZipReader::Read(const std::string& name) const {
  zip_stat_t st;
  zip_stat_init(&st);
  const zip_int64_t index = zip_name_locate(impl_->archive, name.c_str(), 0);
  if (index < 0) return std::nullopt;
  // Without a valid size the loop below would have no end to aim for, so such an entry counts as
  // unreadable.
  if (zip_stat_index(impl_->archive, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE))
    throw ArchiveError("zip: cannot read entry " + name);
  zip_file_t* file = zip_fopen_index(impl_->archive, static_cast<zip_uint64_t>(index), 0);
  if (!file) throw ArchiveError("zip: cannot open entry " + name);
  // The declared size is only the archive's word for it: the buffer grows with what is read.
  constexpr zip_uint64_t kChunk = 1 << 16;
  std::vector<std::uint8_t> out;
  // At most 1 MiB (16 chunks of 64 KiB) is reserved up front, however large the declared size is.
  out.reserve(static_cast<size_t>(std::min(st.size, kChunk * 16)));
  bool readFailed = false;
  while (out.size() < st.size) {
    const size_t done = out.size();
    const zip_uint64_t want = std::min(kChunk, st.size - done);
    out.resize(done + static_cast<size_t>(want));
    const zip_int64_t got = zip_fread(file, out.data() + done, want);
    // Cuts the buffer back to what really arrived; an error returns -1, which counts as no bytes.
    // An entry of 100,000 bytes is asked for as 65,536 and then 34,464.
    out.resize(done + static_cast<size_t>(std::max<zip_int64_t>(got, 0)));
    if (got <= 0) {
      readFailed = got < 0;
      break;
    }
  }
  // libzip checks the CRC only when a read reaches the end of the entry: read once more.
  if (!readFailed && out.size() == st.size) {
    std::uint8_t extra = 0;
    // Anything but 0 is a failure: 1 means the entry holds more than its declared size, and -1 is
    // an error such as a CRC mismatch.
    readFailed = zip_fread(file, &extra, 1) != 0;
  }
  // The entry is closed before the checks throw, so a damaged one does not leave its handle open.
  const bool closeFailed = zip_fclose(file) != 0;
  if (readFailed || closeFailed || out.size() != st.size) throw ArchiveError("zip: damaged entry " + name);
  if ((st.valid & ZIP_STAT_CRC) && Crc32(out) != st.crc) throw ArchiveError("zip: damaged entry " + name + " (CRC)");
  return out;
}

void ZipWriter::Add(std::string name, std::vector<std::uint8_t> bytes, bool compress) {
  // Names stay unique through this search. A replaced entry keeps its first position, which fixes
  // the order in the archive.
  auto same = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (same != entries_.end()) {
    same->bytes = std::move(bytes);
    same->compress = compress;
    return;
  }
  entries_.push_back({std::move(name), std::move(bytes), compress});
}

std::vector<std::uint8_t> ZipWriter::Finish() const {
  // Handled apart because libzip does not write an archive that has no entries; it removes the
  // target instead.
  if (entries_.empty()) {
    // An archive without entries is only its end-of-directory record.
    std::vector<std::uint8_t> out(22, 0);
    out[0] = 0x50, out[1] = 0x4b, out[2] = 0x05, out[3] = 0x06;
    return out;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) throw ArchiveError("zip: cannot create a buffer");
  // Closing or discarding the archive drops one reference to the target. This extra one keeps the
  // buffer alive so that it can be read back, and is released by hand on the later paths.
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(target);
    throw ArchiveError(std::string("zip: ") + zip_error_strerror(&error));
  }
  // Discards the archive without writing it, then drops the kept reference. It always throws, so
  // the code after a call to it can rely on success.
  auto fail = [&](const std::string& why) {
    zip_discard(archive);
    zip_source_free(target);
    throw ArchiveError("zip: " + why);
  };
  for (const Entry& e : entries_) {
    // The source points into entries_ and libzip reads it only in zip_close, so the entries must
    // not change before then.
    zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
    if (!data) fail("cannot add " + e.name);
    const zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // A source belongs to the archive only once it has been added; until then it is freed here.
      zip_source_free(data);
      fail("cannot add " + e.name);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    // Fixed time stamps keep the archive the same for the same input.
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);
  }
  if (zip_close(archive) != 0) fail(zip_strerror(archive));
  std::vector<std::uint8_t> out;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(target, &st) == 0 && st.size > 0 && zip_source_open(target) == 0) {
    out.resize(st.size);
    const zip_int64_t got = zip_source_read(target, out.data(), st.size);
    zip_source_close(target);
    // A short read clears the buffer, so the emptiness check below turns it into an error after
    // the target is released.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) out.clear();
  }
  zip_source_free(target);
  if (out.empty()) throw ArchiveError("zip: cannot read the written archive");
  return out;
}

}  // namespace Platform
