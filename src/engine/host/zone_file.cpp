#include "engine/host/zone_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

namespace engine::zone_rules {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kKindSize = 6;

// Big-endian numbers, taken from the front, and a failure where the file ends too soon.
class Bytes {
 public:
  Bytes(std::span<const unsigned char> bytes, std::filesystem::path file)
      : bytes_(bytes), file_(std::move(file)) {}

  std::span<const unsigned char> Take(std::uint64_t count) {
    if (count > bytes_.size()) Fail();
    const auto taken = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return taken;
  }
  template <class T>
  T Number(std::size_t size) {
    std::uint64_t value = 0;
    for (const unsigned char byte : Take(size)) value = value << 8 | byte;
    // Sign-extended from its own width.
    const int unused = 64 - static_cast<int>(size) * 8;
    return static_cast<T>(static_cast<std::int64_t>(value << unused) >> unused);
  }
  std::span<const unsigned char> Rest() const { return bytes_; }
  const std::filesystem::path& File() const { return file_; }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument("The system's zone file " + file_.string() + " cannot be read");
  }

 private:
  std::span<const unsigned char> bytes_;
  std::filesystem::path file_;
};

struct Counts {
  char version = 0;
  std::uint32_t utcFlags = 0, standardFlags = 0, leaps = 0, changes = 0, kinds = 0, letters = 0;

  // What follows the kinds, with moments of that size. Counted in 64 bits, so that counts of 32 bits cannot
  // wrap to a small size.
  std::uint64_t TailSize(std::uint64_t timeSize) const {
    return std::uint64_t{letters} + std::uint64_t{leaps} * (timeSize + 4) + standardFlags + utcFlags;
  }
  std::uint64_t DataSize(std::uint64_t timeSize) const {
    return std::uint64_t{changes} * (timeSize + 1) + std::uint64_t{kinds} * kKindSize + TailSize(timeSize);
  }
};

Counts ReadHeader(Bytes& bytes) {
  const auto header = bytes.Take(kHeaderSize);
  if (!std::equal(header.begin(), header.begin() + 4, "TZif")) bytes.Fail();
  Bytes fields(header.subspan(20), bytes.File());
  Counts counts{.version = static_cast<char>(header[4])};
  for (std::uint32_t* count : {&counts.utcFlags, &counts.standardFlags, &counts.leaps, &counts.changes,
                               &counts.kinds, &counts.letters}) {
    *count = fields.Number<std::uint32_t>(4);
  }
  if (counts.kinds == 0) bytes.Fail();
  return counts;
}

}  // namespace

ZoneFile::ZoneFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<unsigned char> contents{std::istreambuf_iterator<char>(stream), {}};
  Bytes bytes(contents, file);
  Counts counts = ReadHeader(bytes);

  // A file of the second version or later repeats its data with moments of 64 bits, and ends with the rule.
  std::size_t timeSize = 4;
  if (counts.version >= '2') {
    bytes.Take(counts.DataSize(4));
    counts = ReadHeader(bytes);
    timeSize = 8;
  }
  for (std::uint32_t i = 0; i < counts.changes; ++i) changes_.push_back(bytes.Number<std::int64_t>(timeSize));
  for (const unsigned char kind : bytes.Take(counts.changes)) {
    if (kind >= counts.kinds) bytes.Fail();
    kindAfterChange_.push_back(kind);
  }
  for (std::uint32_t i = 0; i < counts.kinds; ++i) {
    offsetOfKind_.emplace_back(bytes.Number<std::int32_t>(4));
    bytes.Take(kKindSize - 4);
  }
  if (!std::ranges::is_sorted(changes_)) bytes.Fail();
  if (timeSize == 4) return;

  bytes.Take(counts.TailSize(timeSize));
  const std::string footer(bytes.Rest().begin(), bytes.Rest().end());
  // A rule that cannot be read would leave every moment past the last change in doubt.
  if (footer.size() > 2 && footer.front() == '\n') {
    later_ = RuleString::Parse(std::string_view(footer).substr(1, footer.find('\n', 1) - 1));
    if (!later_) bytes.Fail();
  }
}

std::chrono::seconds ZoneFile::OffsetAt(std::int64_t utcSeconds) const {
  if (later_ && (changes_.empty() || utcSeconds >= changes_.back())) return later_->OffsetAt(utcSeconds);
  const auto after = std::ranges::upper_bound(changes_, utcSeconds);
  // Before the first change, the first kind holds.
  if (after == changes_.begin()) return offsetOfKind_.front();
  return offsetOfKind_[kindAfterChange_[after - changes_.begin() - 1]];
}

}  // namespace engine::zone_rules
