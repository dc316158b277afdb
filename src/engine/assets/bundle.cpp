/*
 * Packs assets into an uncompressed zip archive in memory and reads such an archive back. Write
 * builds an archive in a growing memory source and copies the finished bytes out. FromMemory goes
 * the other way: Open lists the entries and fills the index through which Read finds them. The
 * open archive reads straight from bytes_, so that block has to stay in place until Unload has
 * discarded the archive.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// 1 January 1980 in the archive's date format: every entry has this date, so that packing is repeatable.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;
// The end record of an archive without entries, which the library declines to write.
constexpr std::uint8_t kEmptyArchive[22] = {'P', 'K', 5, 6};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The zero tells the library not to free the buffer: the source only points at the bytes, which
// must outlive it.
Source MemorySource(ByteView bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive takes a reference of its own to the source.
Archive OpenArchive(const Source& source, int flags) {
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  // Opening hands the caller's reference to the archive. The extra one lets the Source free its
  // own as usual; without it the same reference would be given up twice.
  if (archive) zip_source_keep(source.get());
  return archive;
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot write the bundle");
}

// Content is not copied here but read by zip_close, so it must stay alive until then.
void AddEntry(zip_t* archive, const std::string& name, ByteView content) {
  Source source = MemorySource(content);
  const zip_int64_t entry = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  Require(entry >= 0);
  // A successful add makes the archive the source's owner. Before that the Source still frees it,
  // also when Require throws.
  source.release();
  Require(zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) == 0);
  Require(zip_file_set_dostime(archive, entry, 0, kFixedDate, 0) == 0);
}

Bytes ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  Require(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
  Bytes bytes(stat.size);
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  // Closed before the check, so that a short read does not leave the source open.
  zip_source_close(source);
  Require(read == std::ssize(bytes));
  return bytes;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::FromMemory(Bytes bytes) {
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
  return bundle->Open() ? bundle : nullptr;
}

Bytes Bundle::Write(const std::map<std::string, Bytes>& assets, std::string_view root) {
  if (assets.empty()) return {std::begin(kEmptyArchive), std::end(kEmptyArchive)};

  const Source memory = MemorySource({});
  Archive archive = OpenArchive(memory, ZIP_TRUNCATE);
  Require(archive != nullptr);
  const std::string lowerRoot = LowerCase(root);
  // Names that differ only in case become the same entry name here; the library refuses the
  // second, and Write throws.
  for (const auto& [name, content] : assets) AddEntry(archive.get(), lowerRoot + LowerCase(name), content);
  // The root travels as the archive's comment, from which Open takes it back.
  Require(zip_set_archive_comment(archive.get(), lowerRoot.data(), lowerRoot.size()) == 0);
  Require(zip_close(archive.get()) == 0);
  // A successful zip_close has already freed the archive. After a failed one it still exists, and
  // the unique_ptr discards it.
  archive.release();
  return ReadAll(memory.get());
}

Bundle::~Bundle() { Unload(); }

bool Bundle::Open() {
  if (bytes_.empty()) return false;
  // The temporary source gives up its reference at the end of this statement; the archive's own
  // keeps it alive.
  archive_ = OpenArchive(MemorySource(bytes_), ZIP_RDONLY).release();
  if (!archive_) return false;

  if (const char* comment = zip_get_archive_comment(archive_, nullptr, ZIP_FL_ENC_RAW)) root_ = comment;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t entry = 0; entry < count; ++entry) {
    const char* name = zip_get_name(archive_, entry, ZIP_FL_ENC_RAW);
    if (!name) return false;
    names_.push_back(LowerCase(name));
    index_.Add(name, entry);
  }
  return true;
}

std::optional<Bytes> Bundle::Read(std::string_view name) {
  std::optional<std::size_t> entry = index_.Find(name);
  // The name as given comes first, then the name below the root: with root "data/", "a.png" also
  // finds "data/a.png".
  if (!entry) entry = index_.Find(root_ + std::string(name));
  zip_stat_t stat;
  // A stored entry is no bigger than its archive, whatever a damaged directory claims.
  if (!entry || zip_stat_index(archive_, *entry, 0, &stat) != 0 || stat.size > bytes_.size())
    return std::nullopt;

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, *entry, 0),
                                                                zip_fclose);
  if (!file) return std::nullopt;
  Bytes content(stat.size);
  std::uint8_t beyond = 0;
  // The checksum is only compared by the read that finds the end.
  if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    return std::nullopt;
  }
  return content;
}

void Bundle::Unload() {
  // The archive goes before the bytes it reads from. Setting the pointer to null lets the
  // destructor call this again after an explicit Unload.
  if (archive_) zip_discard(std::exchange(archive_, nullptr));
  bytes_ = Bytes();
  names_.clear();
  index_ = {};
  ForgetLoaded();
}

}  // namespace engine
