/*
 * Checks the bytes of an ELF shared object before the dynamic loader gets them, without mapping or
 * running anything. The stages feed each other: the header locates the program headers, these give
 * the loaded segments, and the segments turn addresses from the dynamic table into file offsets
 * for the symbol, hash, version and relocation tables. The first failed check throws Bad, which
 * CheckSharedObject turns into the returned reason; an empty string means that no check failed.
 */
#include "platform/modules/SharedObjectCheck.h"

#include <elf.h>
#include <link.h>

#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

namespace Platform {
namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);
using Dyn = ElfW(Dyn);
using Rela = ElfW(Rela);
using Rel = ElfW(Rel);
using Sym = ElfW(Sym);
using Addr = ElfW(Addr);
using U64 = std::uint64_t;

// Class and byte order of the running process, since a library must match the process that loads
// it.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
#if defined(__x86_64__)
constexpr unsigned kMachine = EM_X86_64;
constexpr unsigned kRelative = R_X86_64_RELATIVE;
constexpr unsigned kIRelative = R_X86_64_IRELATIVE;
#elif defined(__aarch64__)
constexpr unsigned kMachine = EM_AARCH64;
constexpr unsigned kRelative = R_AARCH64_RELATIVE;
constexpr unsigned kIRelative = R_AARCH64_IRELATIVE;
#elif defined(__i386__)
constexpr unsigned kMachine = EM_386;
constexpr unsigned kRelative = R_386_RELATIVE;
constexpr unsigned kIRelative = R_386_IRELATIVE;
#else
#error "CheckSharedObject does not know this machine"
#endif

// Thrown inside the check only; CheckSharedObject turns it into the reason.
struct Bad {
  std::string why;
};

// Holds a view of the bytes, not a copy, so they must outlive the Image.
class Image {
 public:
  explicit Image(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Subtracts instead of adding, because offset + length could wrap: in a 100-byte file, offset 90
  // with a length near the 64-bit maximum would sum to a small number, while here it is compared
  // with 10.
  bool InFile(U64 offset, U64 length) const { return offset <= bytes_.size() && length <= bytes_.size() - offset; }

  template <class T>
  T At(U64 offset, const char* what) const {
    if (!InFile(offset, sizeof(T))) throw Bad{std::string(what) + " lies past the end of the file"};
    T value;
    // Copied out because a file offset need not be aligned for T.
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  // The order matters: CheckSegments reads header_, and CheckDynamic needs loads_ and dynamic_.
  void Check() {
    CheckHeader();
    CheckSegments();
    CheckDynamic();
  }

 private:
  void CheckHeader() {
    if (bytes_.size() < sizeof(Ehdr)) throw Bad{"too short for an ELF header"};
    header_ = At<Ehdr>(0, "the ELF header");
    if (std::memcmp(header_.e_ident, ELFMAG, SELFMAG) != 0) throw Bad{"no ELF magic"};
    if (header_.e_ident[EI_CLASS] != kClass || header_.e_ident[EI_DATA] != kData ||
        header_.e_ident[EI_VERSION] != EV_CURRENT)
      throw Bad{"not an ELF file of this machine's class and byte order"};
    if (header_.e_type != ET_DYN) throw Bad{"not a shared object"};
    if (header_.e_machine != kMachine) throw Bad{"built for another machine"};
    // PN_XNUM marks a count too large for this field and stored elsewhere; such files are refused.
    if (header_.e_phentsize != sizeof(Phdr) || header_.e_phnum == 0 || header_.e_phnum >= PN_XNUM)
      throw Bad{"a malformed program header table"};
    if (!InFile(header_.e_phoff, U64{header_.e_phnum} * sizeof(Phdr)))
      throw Bad{"the program header table lies past the end of the file"};
    // Section headers usually sit near the end of a file, so this notices a cut-off copy. A file
    // without them passes.
    if (header_.e_shoff != 0 && header_.e_shnum != 0 &&
        (header_.e_shentsize != sizeof(Shdr) || !InFile(header_.e_shoff, U64{header_.e_shnum} * sizeof(Shdr))))
      throw Bad{"the section header table lies past the end of the file (truncated?)"};
  }

  void CheckSegments() {
    for (unsigned i = 0; i < header_.e_phnum; ++i) {
      const auto p = At<Phdr>(header_.e_phoff + U64{i} * sizeof(Phdr), "a program header");
      if (!InFile(p.p_offset, p.p_filesz)) throw Bad{"segment " + std::to_string(i) + " lies past the end of the file"};
      // Later sums of address and size for loaded segments rely on this.
      if (p.p_vaddr + p.p_memsz < p.p_vaddr) throw Bad{"segment " + std::to_string(i) + " wraps around"};
      if (p.p_type == PT_LOAD) {
        // Memory beyond the file bytes is zero-filled, so the memory size may be larger but not
        // smaller.
        if (p.p_filesz > p.p_memsz) throw Bad{"a loaded segment holds more bytes than its memory"};
        // The loader reads its tables through the mapping.
        if (!(p.p_flags & PF_R)) throw Bad{"a loaded segment cannot be read"};
        // Mapping works in whole pages, so address and offset must agree modulo the alignment:
        // with 0x1000, address 0x2e10 and offset 0x1e10 both leave 0xe10.
        if (p.p_align > 1 && (!std::has_single_bit(U64{p.p_align}) || p.p_vaddr % p.p_align != p.p_offset % p.p_align))
          throw Bad{"a loaded segment is misaligned"};
        if (!loads_.empty() && p.p_vaddr < loads_.back().p_vaddr + loads_.back().p_memsz)
          throw Bad{"loaded segments overlap or are out of order"};
        loads_.push_back(p);
      } else if (p.p_type == PT_DYNAMIC) {
        dynamic_ = p;
      } else {
        // Kept until the loop ends, because an entry may precede the loaded segment that contains
        // it.
        others_.push_back(p);
      }
    }
    if (loads_.empty()) throw Bad{"no loaded segment"};
    // The segments the loader and the unwinder read through the mapped image.
    for (const auto& p : others_) {
      const bool read = p.p_type == PT_NOTE || p.p_type == PT_GNU_PROPERTY || p.p_type == PT_GNU_RELRO ||
                        p.p_type == PT_GNU_EH_FRAME || p.p_type == PT_PHDR || p.p_type == PT_TLS;
      // For thread-local data only the initial bytes are read from the image; the zero part is
      // allotted per thread.
      const U64 length = p.p_type == PT_TLS ? p.p_filesz : p.p_memsz;
      if (read && length > 0 && !Mapped(p.p_vaddr, length)) throw Bad{"a segment lies outside the loaded image"};
    }
  }

  // In the memory of a loaded segment (optionally only one with `flag`).
  const Phdr* LoadOf(U64 vaddr, U64 length, unsigned flag = 0) const {
    // The range must fit in one segment. In one at 0x1000 with 0x200 bytes, address 0x11f8 fits
    // with length 8 (0x1f8 <= 0x1f8) but not with 16 (0x1f8 > 0x1f0). Testing length first keeps
    // the last subtraction from wrapping.
    for (const auto& p : loads_)
      if (vaddr >= p.p_vaddr && length <= p.p_memsz && vaddr - p.p_vaddr <= p.p_memsz - length &&
          (flag == 0 || (p.p_flags & flag)))
        return &p;
    return nullptr;
  }
  bool Mapped(U64 vaddr, U64 length, unsigned flag = 0) const { return LoadOf(vaddr, length, flag) != nullptr; }

  // The file offset of [vaddr, vaddr + length) when it lies in the file part of a loaded segment.
  U64 FileOffset(U64 vaddr, U64 length, const char* what) const {
    // For a segment at address 0x3000 and file offset 0x2000, address 0x3010 gives 0x2010. An
    // address in the zero-filled tail is mapped but has no bytes in the file, so it is refused.
    const Phdr* p = LoadOf(vaddr, length);
    if (!p || vaddr - p->p_vaddr > p->p_filesz || length > p->p_filesz - (vaddr - p->p_vaddr))
      throw Bad{std::string(what) + " lies outside the file's loaded segments"};
    return p->p_offset + (vaddr - p->p_vaddr);
  }

  void CheckDynamic() {
    if (!dynamic_) throw Bad{"no dynamic segment"};
    const U64 table = FileOffset(dynamic_->p_vaddr, dynamic_->p_filesz, "the dynamic table");
    std::vector<Dyn> entries;
    for (U64 at = 0; at + sizeof(Dyn) <= dynamic_->p_filesz; at += sizeof(Dyn)) {
      const auto d = At<Dyn>(table + at, "the dynamic table");
      if (d.d_tag == DT_NULL) break;
      entries.push_back(d);
    }
    // Names are collected now and checked later, since the string table's own entry may come after
    // them.
    std::vector<U64> names;
    for (const auto& d : entries) {
      const U64 v = d.d_un.d_val;
      switch (d.d_tag) {
        case DT_STRTAB: strtab_ = v; break;
        case DT_STRSZ: strsz_ = v; break;
        case DT_SYMTAB: symtab_ = v; break;
        case DT_SYMENT: if (v != sizeof(Sym)) throw Bad{"a malformed symbol table"}; break;
        case DT_RELA: rela_ = v; break;
        case DT_RELASZ: relasz_ = v; break;
        case DT_RELAENT: if (v != sizeof(Rela)) throw Bad{"a malformed relocation table"}; break;
        case DT_RELACOUNT: relativeCount_ = v; break;
        case DT_REL: rel_ = v; break;
        case DT_RELSZ: relsz_ = v; break;
        case DT_RELENT: if (v != sizeof(Rel)) throw Bad{"a malformed relocation table"}; break;
        case DT_RELCOUNT: relativeCount_ = v; break;
        case DT_JMPREL: jmprel_ = v; break;
        case DT_PLTRELSZ: pltrelsz_ = v; break;
        case DT_PLTREL: pltrel_ = v; break;
        case DT_HASH: hash_ = v; break;
        case DT_GNU_HASH: gnuHash_ = v; break;
        case DT_TEXTREL: textrel_ = true; break;
        case DT_FLAGS: textrel_ = textrel_ || (v & DF_TEXTREL); break;
        case DT_INIT: case DT_FINI:
          if (!Mapped(v, 1, PF_X)) throw Bad{"an init or fini function outside the code"};
          break;
        // The size is a separate entry that may come earlier or later, so it is filled in after
        // this loop.
        case DT_INIT_ARRAY: arrays_.push_back({v, 0, DT_INIT_ARRAYSZ}); break;
        case DT_FINI_ARRAY: arrays_.push_back({v, 0, DT_FINI_ARRAYSZ}); break;
        case DT_PREINIT_ARRAY: arrays_.push_back({v, 0, DT_PREINIT_ARRAYSZ}); break;
        case DT_VERSYM: versym_ = v; break;
        case DT_VERNEED: verneed_ = v; break;
        case DT_VERNEEDNUM: verneedNum_ = v; break;
        case DT_VERDEF: verdef_ = v; break;
        case DT_VERDEFNUM: verdefNum_ = v; break;
        case DT_NEEDED: case DT_SONAME: case DT_RPATH: case DT_RUNPATH: names.push_back(v); break;
        default: break;
      }
    }
    for (auto& a : arrays_)
      for (const auto& d : entries)
        if (d.d_tag == a.sizeTag) a.size = d.d_un.d_val;
    for (const auto& a : arrays_)
      if (a.size % sizeof(Addr) != 0 || !Mapped(a.vaddr, a.size)) throw Bad{"an init or fini array outside the image"};

    if (!strtab_ || !symtab_) throw Bad{"no string or symbol table"};
    // Without a DT_STRSZ entry the size stays zero, and Name then refuses every offset.
    strings_ = FileOffset(*strtab_, strsz_, "the string table");
    const Phdr* symLoad = LoadOf(*symtab_, sizeof(Sym));
    if (!symLoad) throw Bad{"the symbol table lies outside the image"};
    // Called for its throw alone: at least one whole symbol must lie in the file part, which also
    // keeps the next subtraction from wrapping.
    FileOffset(*symtab_, sizeof(Sym), "the symbol table");
    // The dynamic table gives no symbol count, so the limit is what fits before the segment's file
    // part ends: with 0xc00 bytes left and 24-byte symbols, 128. Other tables may share that
    // space, so this is an upper bound.
    symbols_ = (symLoad->p_vaddr + symLoad->p_filesz - *symtab_) / sizeof(Sym);
    for (U64 n : names) Name(n);
    CheckHashes();
    CheckVersions();
    // Relocations come last because they use the symbol limits, arrays_ and textrel_ set above.
    if (rela_) CheckRelocations<Rela>(*rela_, relasz_, relativeCount_);
    if (rel_) CheckRelocations<Rel>(*rel_, relsz_, relativeCount_);
    if (jmprel_) {
      // The PLT table may hold either entry form; DT_PLTREL says which.
      if (pltrel_ == DT_RELA) CheckRelocations<Rela>(*jmprel_, pltrelsz_);
      else if (pltrel_ == DT_REL) CheckRelocations<Rel>(*jmprel_, pltrelsz_);
      else throw Bad{"a malformed PLT relocation table"};
    }
  }

  // A name in the string table, ending inside it.
  void Name(U64 offset) const {
    if (offset >= strsz_) throw Bad{"a name outside the string table"};
    const auto* start = bytes_.data() + strings_ + offset;
    // The search stops at the table's end, so it cannot run on into other data.
    if (!std::memchr(start, 0, strsz_ - offset)) throw Bad{"an unterminated name"};
  }

  Sym Symbol(U64 index) const {
    if (index >= symbols_) throw Bad{"a symbol index outside the symbol table"};
    const Sym s = At<Sym>(FileOffset(*symtab_, 0, "the symbol table") + index * sizeof(Sym), "a symbol");
    Name(s.st_name);
    // Versions form an array of 16-bit values parallel to the symbols: symbol 5 has its version at
    // byte 10.
    if (versym_ && !Mapped(*versym_ + index * 2, 2)) throw Bad{"a symbol version outside the image"};
    return s;
  }

  void CheckHashes() {
    if (hash_) {
      const U64 at = FileOffset(*hash_, 8, "the symbol hash");
      const auto buckets = At<std::uint32_t>(at, "the symbol hash"), chains = At<std::uint32_t>(at + 4, "the symbol hash");
      if (buckets == 0) throw Bad{"a symbol hash without buckets"};  // the loader divides by it
      const U64 words = U64{buckets} + chains;
      // Checked before the loop, so an inflated count fails here. With 3 buckets and 10 chains the
      // table takes 8 + 13 * 4 = 60 bytes.
      FileOffset(*hash_, 8 + words * 4, "the symbol hash");
      if (chains > symbols_) throw Bad{"the symbol hash counts more symbols than the table holds"};
      // Buckets and chains both hold symbol indexes, so one limit serves both; a table with no
      // chains fails at its first bucket.
      for (U64 i = 0; i < words; ++i)
        if (At<std::uint32_t>(at + 8 + i * 4, "the symbol hash") >= chains) throw Bad{"the symbol hash points outside"};
    }
    if (gnuHash_) {
      const U64 at = FileOffset(*gnuHash_, 16, "the GNU symbol hash");
      const auto buckets = At<std::uint32_t>(at, "the GNU symbol hash");
      const auto offset = At<std::uint32_t>(at + 4, "the GNU symbol hash");
      const auto bloom = At<std::uint32_t>(at + 8, "the GNU symbol hash");
      // The loader picks a bloom word with a mask, which needs a power of two; zero fails this
      // test as well.
      if (buckets == 0 || !std::has_single_bit(bloom)) throw Bad{"a malformed GNU symbol hash"};
      const U64 bucketAt = at + 16 + U64{bloom} * sizeof(Addr);
      FileOffset(*gnuHash_, 16 + U64{bloom} * sizeof(Addr) + U64{buckets} * 4, "the GNU symbol hash");
      // An address, whereas bucketAt is a file offset: the chains' total length is not stored, so
      // each word is translated separately. With 2 bloom words of 8 bytes and 3 buckets they start
      // 16 + 16 + 12 = 44 bytes into the table.
      const U64 chains = *gnuHash_ + 16 + U64{bloom} * sizeof(Addr) + U64{buckets} * 4;
      for (U64 b = 0; b < buckets; ++b) {
        U64 index = At<std::uint32_t>(bucketAt + b * 4, "the GNU symbol hash");
        // Zero marks an empty bucket.
        if (index == 0) continue;
        // Each chain runs until an entry with the low bit set, inside the symbol table.
        for (;; ++index) {
          if (index < offset || index >= symbols_) throw Bad{"the GNU symbol hash points outside the symbol table"};
          // Chain words start at the first hashed symbol: with offset 5, symbol 7 uses the word 8
          // bytes in.
          const U64 entry = FileOffset(chains + (index - offset) * 4, 4, "the GNU symbol hash chains");
          if (At<std::uint32_t>(entry, "the GNU symbol hash") & 1) break;
        }
      }
    }
    if (!hash_ && !gnuHash_) throw Bad{"no symbol hash"};
  }

  // Walks two linked lists whose links are byte distances from the current record. A walk ends at
  // the stated count or at a zero link, whichever comes first, so the counts bound the work. A
  // missing count stays zero and nothing is walked.
  void CheckVersions() {
    U64 vaddr = verneed_.value_or(0);
    for (U64 n = 0; verneed_ && n < verneedNum_; ++n) {
      const auto need = At<ElfW(Verneed)>(FileOffset(vaddr, sizeof(ElfW(Verneed)), "a version need"), "a version need");
      Name(need.vn_file);
      U64 aux = vaddr + need.vn_aux;
      for (unsigned k = 0; k < need.vn_cnt; ++k) {
        const auto a = At<ElfW(Vernaux)>(FileOffset(aux, sizeof(ElfW(Vernaux)), "a version need"), "a version need");
        Name(a.vna_name);
        aux += a.vna_next;
      }
      if (need.vn_next == 0) break;
      vaddr += need.vn_next;
    }
    vaddr = verdef_.value_or(0);
    for (U64 n = 0; verdef_ && n < verdefNum_; ++n) {
      const auto def = At<ElfW(Verdef)>(FileOffset(vaddr, sizeof(ElfW(Verdef)), "a version definition"), "a version definition");
      U64 aux = vaddr + def.vd_aux;
      for (unsigned k = 0; k < def.vd_cnt; ++k) {
        const auto a = At<ElfW(Verdaux)>(FileOffset(aux, sizeof(ElfW(Verdaux)), "a version definition"), "a version definition");
        Name(a.vda_name);
        aux += a.vda_next;
      }
      if (def.vd_next == 0) break;
      vaddr += def.vd_next;
    }
  }

  // Every relocation writes inside a writable loaded segment (or any, with text relocations),
  // names a symbol of the table, and code it runs at load lies in the code. The first
  // `relative` entries must be relative ones, as the loader asserts.
  template <class R>
  void CheckRelocations(U64 vaddr, U64 size, U64 relative = 0) {
    if (size % sizeof(R) != 0) throw Bad{"a malformed relocation table"};
    const U64 at = FileOffset(vaddr, size, "a relocation table");
    // Keeps the counted prefix within the table, because the loader handles those entries in a
    // loop of their own.
    if (relative > size / sizeof(R)) throw Bad{"more relative relocations counted than listed"};
    for (U64 i = 0; i < size / sizeof(R); ++i) {
      const auto r = At<R>(at + i * sizeof(R), "a relocation");
      if (!Mapped(r.r_offset, sizeof(Addr), textrel_ ? 0 : PF_W)) throw Bad{"a relocation writes outside the image"};
      const U64 type = sizeof(Addr) == 8 ? ELF64_R_TYPE(r.r_info) : ELF32_R_TYPE(r.r_info);
      // In the 64-bit form the upper half of r_info is the symbol and the lower half the type:
      // 0x500000001 is symbol 5, type 1.
      const U64 sym = sizeof(Addr) == 8 ? ELF64_R_SYM(r.r_info) : ELF32_R_SYM(r.r_info);
      // Index 0 means that the relocation uses no symbol.
      if (sym != 0) Symbol(sym);
      if (i < relative && type != kRelative) throw Bad{"a counted relative relocation of another type"};
      // Only Rela entries carry the addend; the Rel form keeps it at the place being relocated.
      if constexpr (std::is_same_v<R, Rela>) {
        const U64 target = static_cast<U64>(r.r_addend);
        if (type == kIRelative && !Mapped(target, 1, PF_X)) throw Bad{"a resolver outside the code"};
        // A relative relocation stores load base plus addend, so in an init or fini array the
        // addend is the address of a function the loader will call.
        if (type == kRelative && InArray(r.r_offset) && !Mapped(target, 1, PF_X))
          throw Bad{"an init or fini function outside the code"};
      }
    }
  }

  bool InArray(U64 vaddr) const {
    for (const auto& a : arrays_)
      if (vaddr >= a.vaddr && vaddr - a.vaddr < a.size) return true;
    return false;
  }

  struct Array {
    // Address and byte size: 16 bytes at 0x3000 cover 0x3000 to 0x300f.
    U64 vaddr, size;
    long sizeTag;
  };

  std::span<const std::uint8_t> bytes_;
  Ehdr header_{};
  std::vector<Phdr> loads_, others_;
  std::optional<Phdr> dynamic_;
  // Empty means that the tag was absent, which stays distinct from an address of zero.
  std::optional<U64> strtab_, symtab_, rela_, rel_, jmprel_, hash_, gnuHash_, verneed_, verdef_, versym_;
  U64 strsz_ = 0, relasz_ = 0, relsz_ = 0, pltrelsz_ = 0, pltrel_ = 0, verneedNum_ = 0, verdefNum_ = 0;
  // strings_ is a file offset, unlike the addresses in strtab_ and symtab_; symbols_ is a count.
  U64 relativeCount_ = 0, strings_ = 0, symbols_ = 0;
  bool textrel_ = false;
  std::vector<Array> arrays_;
};

}  // namespace

std::string CheckSharedObject(std::span<const std::uint8_t> bytes) {
  try {
    Image(bytes).Check();
    return {};
  } catch (const Bad& bad) {
    // Only Bad becomes a reason; other exceptions, such as a failed allocation, pass to the
    // caller.
    return bad.why;
  }
}

}  // namespace Platform
