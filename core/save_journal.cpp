/*
 * Turns a commit's entry list into checksummed bytes and back. Decoding checks the magic and the
 * checksum first, then walks the bytes between them with one Reader whose position each read
 * advances, so reads must keep the order of the writes. Encoding does not check names, so callers
 * test them with TevIsJournalName beforehand.
 */
#include "core/save_journal.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/fnv1a.h"
#include "core/replace_file.h"
#include "core/utf8_text.h"

namespace {

constexpr char kMagic[] = "TEV SAVE JOURNAL";
constexpr size_t kMagicBytes = sizeof kMagic - 1;
constexpr char kExtension[] = ".journal";
constexpr uint8_t kRename = 1;
constexpr uint8_t kRemoval = 2;
// The smallest entry: a kind and a one-byte name.
constexpr size_t kMinEntryBytes = 1 + 4 + 1;

// Shifting makes the bytes independent of the host's order: 258 becomes 02 01 00 00.
void PutInt(std::string& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

void PutName(std::string& bytes, const std::string& name) {
  PutInt(bytes, static_cast<uint32_t>(name.size()));
  bytes += name;
}

// Reads the bytes front to back; every read checks what is left first.
class Reader {
 public:
  Reader(const std::string& bytes, size_t begin, size_t end) : bytes_(bytes), next_(begin), end_(end) {}

  size_t Left() const { return end_ - next_; }
  bool Byte(uint8_t& value) {
    if (Left() < 1) return false;
    value = static_cast<uint8_t>(bytes_[next_++]);
    return true;
  }
  bool Int(uint32_t& value) {
    if (Left() < 4) return false;
    value = 0;
    // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended and set the
    // higher bits too.
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes_[next_++])} << (8 * i);
    return true;
  }
  bool Name(std::string& name) {
    uint32_t size = 0;
    if (!Int(size) || size > Left() || size > NAME_MAX) return false;
    name.assign(bytes_, next_, size);
    next_ += size;
    return TevIsJournalName(name);
  }

 private:
  const std::string& bytes_;
  size_t next_;
  size_t end_;
};

bool ReadEntries(Reader& reader, std::vector<TevSaveJournalEntry>& entries) {
  uint32_t count = 0;
  // Bounds the count before resize allocates for it; dividing avoids an overflowing product. With
  // 60 bytes left, at most 10 entries pass.
  if (!reader.Int(count) || count > reader.Left() / kMinEntryBytes) return false;
  entries.resize(count);
  for (TevSaveJournalEntry& entry : entries) {
    uint8_t kind = 0;
    if (!reader.Byte(kind) || (kind != kRename && kind != kRemoval) || !reader.Name(entry.target))
      return false;
    if (kind == kRename &&
        (!reader.Name(entry.temporary) || !TevIsSaveLeftoverOf(entry.temporary, entry.target)))
      return false;
  }
  return reader.Left() == 0;
}

}  // namespace

std::string TevSaveJournalPath(const std::string& mainTarget) {
  std::filesystem::path main = mainTarget;
  std::string name = main.filename().string();
  // The extension takes 8 bytes, so with a NAME_MAX of 255 the name keeps at most 247.
  name.resize(TevUtf8PrefixBytes(name, NAME_MAX - (sizeof kExtension - 1)));
  return (main.parent_path() / (name + kExtension)).string();
}

bool TevIsJournalName(const std::string& name) {
  // The explicit length 2 below keeps the NUL in the searched set; a plain literal would end
  // before it.
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::string TevEncodeSaveJournal(const std::vector<TevSaveJournalEntry>& entries) {
  std::string bytes(kMagic, kMagicBytes);
  PutInt(bytes, static_cast<uint32_t>(entries.size()));
  for (const TevSaveJournalEntry& entry : entries) {
    bytes += static_cast<char>(entry.temporary.empty() ? kRemoval : kRename);
    PutName(bytes, entry.target);
    if (!entry.temporary.empty()) PutName(bytes, entry.temporary);
  }
  // The checksum is computed before PutInt appends it, so it does not cover itself.
  PutInt(bytes, TevFnv1a(bytes));
  return bytes;
}

bool TevDecodeSaveJournal(const std::string& bytes, std::vector<TevSaveJournalEntry>* entries) {
  entries->clear();
  // The 8 bytes are the count and the checksum; this minimum also keeps the subtraction below from
  // wrapping.
  if (bytes.size() < kMagicBytes + 8 || bytes.compare(0, kMagicBytes, kMagic) != 0) return false;
  size_t end = bytes.size() - 4;
  Reader tail(bytes, end, bytes.size());
  uint32_t checksum = 0;
  if (!tail.Int(checksum) || checksum != TevFnv1a(std::string_view(bytes).substr(0, end))) return false;
  Reader reader(bytes, kMagicBytes, end);
  // Decoded into a local list, so a failure halfway leaves the caller's list empty.
  std::vector<TevSaveJournalEntry> read;
  if (!ReadEntries(reader, read)) return false;
  *entries = std::move(read);
  return true;
}
