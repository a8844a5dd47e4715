#pragma once
// The one binary file class: a kind header, then records written value by
// value, little-endian, with no lengths or tags of their own.
//
// Beyond the bare format, every failure is sticky and visible: a short read,
// a count or length that cannot fit in what is left of the file, a failed
// write or close all set the failed flag, which callers test at the end of a
// load or save. A file opened for writing is saved through the program's one
// save routine (core/replace_file.h): a temporary file in the same folder
// replaces the target only when Close() commits it, so a failed save, or a
// file object that ends without its Close(), never touches the good copy.
//
// A file being read goes through a read-ahead buffer, and every value is a
// bounds-checked copy out of it; a file being written goes through the
// save's buffer. Neither takes an allocation or a system call per value.
// (Reading ahead in pieces rather than whole keeps the bytes in cache and
// asks no fresh pages of the system, which a large file would otherwise
// cost more than its reading.)
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/log_font.h"
#include "core/replace_file.h"

class TevSaveGroup;
class TevUserPolicy;

enum { TEV_FILE_READ = 0, TEV_FILE_WRITE = 1 };

// Kind lines of the headers.
extern const char* const TEV_KIND_PROJECT;
extern const char* const TEV_KIND_STORY;
extern const char* const TEV_KIND_GENERAL_DRAWING;
extern const char* const TEV_KIND_BLOCK;
extern const char* const TEV_KIND_SETTINGS;
extern const char* const TEV_KIND_POLYGON_COLUMNS;

// The whole header text of a file kind: the kind line, the version line and
// the notice line, each ending in CR LF (stored with a NUL after it).
std::string TevFileHeader(const char* kindLine);

// Texts of the binary files' messages.
constexpr int TEV_STR_FILE_UNREADABLE = 23290;  // "Dosya %s\ntanınamayan bir formatta, okunamıyor."
constexpr int TEV_STR_FILE_DAMAGED = 23291;     // the file is cut short or damaged
constexpr int TEV_STR_FILE_NOT_WRITTEN = 23292; // the file could not be written
// An entity-list entry of a type code no kind reads: the entry's place in
// the list and in the file, and the code.
constexpr int TEV_STR_FILE_UNKNOWN_KIND = 23296;
// A save refused because an entity, or a node by its number, holds a value
// the file's reader would refuse (a position or size of no number).
constexpr int TEV_STR_FILE_ENTITY_UNSTORABLE = 23298;
constexpr int TEV_STR_FILE_NODE_UNSTORABLE = 23299;
// A save refused because an entity is linked (as parent or child) to a
// handle its drawing does not hold, which the story file's open drops.
constexpr int TEV_STR_FILE_ENTITY_UNLINKED = 23301;

// Largest string the files hold; longer stored lengths mean a damaged file.
constexpr uint32_t TEV_FILE_MAX_STRING = 1u << 24;

class TEV_FILE {
 public:
  // Opens and checks (reading) or writes (writing) the header. A header
  // mismatch is told to report, when there is one, with text 23290.
  TEV_FILE(const std::string& name, int mode, const std::string& header, TevUserPolicy* report);
  // Opens without a header step.
  TEV_FILE(const std::string& name, int mode, TevUserPolicy* report);
  ~TEV_FILE();

  TEV_FILE(const TEV_FILE&) = delete;
  TEV_FILE& operator=(const TEV_FILE&) = delete;

  bool Open(const std::string& name, int mode);
  bool OpenWithHeader(const std::string& name, int mode, const std::string& header);
  // Ends the file. Writing: the commit, which flushes, syncs and puts the
  // file in place; false (and nothing replaced) when anything failed.
  // Closing twice is harmless. A file written and destroyed without it is
  // dropped, its target left as it was.
  bool Close();
  // Writing: drops what was written; the target stays as it was.
  void Abandon();
  // Writing: ends the file without putting it in place: it is synced and
  // handed to the group, which commits it with the save's other files.
  // False (the file dropped) when anything failed.
  bool CloseInto(TevSaveGroup& group);
  // Writing: hands the file to the group as its last and commits the whole
  // group. False when any file of the group failed, or the file itself;
  // the name and the failure detail are then the failed file's.
  bool CloseWith(TevSaveGroup& group);

  bool Failed() const { return failed_; }
  // Marks the file as failed, for records whose values the caller rejects;
  // textId names the message ReportFailure shows (0: damaged file).
  void Fail(int textId = 0) {
    failed_ = true;
    if (textId && !failText_) failText_ = textId;
  }
  // The same with the message already formatted from textId (with the
  // file's name and what the text names besides), which ReportFailure
  // shows as it is.
  void Fail(int textId, std::string message) {
    if (!failText_) failMessage_ = std::move(message);
    Fail(textId);
  }
  int Mode() const { return mode_; }
  const std::string& Name() const { return name_; }
  // Bytes left to read (0 when writing or closed).
  uint64_t Remaining() const { return unread_ + static_cast<uint64_t>(end_ - next_); }
  // Reading: where the next value starts, counted from the file's first byte.
  uint64_t Offset() const { return size_ - Remaining(); }

  // Tells the policy the message that goes with a failed read or write of this file:
  // the one the failure named, else 23291 for a damaged file and 23292 for
  // a failed save, which names on a line of its own the step of the save
  // that the system failed (write, sync, rename) when there was one.
  void ReportFailure(TevUserPolicy& policy) const;
  // That line alone: empty when no step of the save failed.
  std::string FailureDetail() const { return groupFailed_ ? groupDetail_ : writer_.FailureDetail(); }

  // Readers: false (and the failed flag set, the target unchanged) when the
  // value is not all there. The single values are forced inline: a record
  // reads dozens of them, and a call each costs more than the value.
  [[gnu::always_inline]] bool ReadInt(int32_t& value) {
    const uint8_t* b = Take(4);
    if (b) value = static_cast<int32_t>(LoadU32(b));
    return b != nullptr;
  }
  [[gnu::always_inline]] bool ReadDouble(double& value) {
    const uint8_t* b = Take(8);
    if (b) value = std::bit_cast<double>(LoadU64(b));
    return b != nullptr;
  }
  bool ReadByte(uint8_t& value);
  bool ReadBool(bool& value);
  bool ReadBytes(void* data, size_t count);
  bool ReadDoubles(double* values, size_t count);
  bool ReadInts(int32_t* values, size_t count);
  // count points stored as x y z triples, into three columns; nothing is
  // changed unless all of them are there.
  bool ReadTriples(double* xs, double* ys, double* zs, size_t count);
  // A count, then that many ints, into a list that can be resized (a
  // vector or its like); the list is left as it was when the count is
  // impossible.
  template <class List> bool ReadIntList(List& list) {
    int32_t count = 0;
    if (!ReadCount(count, sizeof(int32_t))) return false;
    list.resize(static_cast<size_t>(count));
    return ReadInts(list.data(), static_cast<size_t>(count));
  }
  bool ReadLogFont(TevLogFont& font);
  bool SkipByte();
  bool SkipDouble();
  // A string record: flag 1 (absent) gives an empty text. A stored length of
  // 0, a length beyond maxBytes or beyond the file, or a text without its
  // terminating NUL fail the file. The text ends at its first NUL, as the
  // writer stores it.
  bool ReadString(std::string& text, uint32_t maxBytes = TEV_FILE_MAX_STRING);
  // A string record into a field of capacity bytes (NUL included); a text
  // that does not fit fails the file.
  bool ReadStringInto(char* field, size_t capacity);
  // A run of values of fixed size taken with one check of what is left,
  // then read in order without further checks. Good only until the next
  // value is taken from the file.
  class Run {
   public:
    int32_t Int() {
      auto value = static_cast<int32_t>(LoadU32(at_));
      at_ += 4;
      return value;
    }
    double Double() {
      auto value = std::bit_cast<double>(LoadU64(at_));
      at_ += 8;
      return value;
    }

   private:
    friend class TEV_FILE;
    const uint8_t* at_ = nullptr;
  };
  // The next bytes of the file as a run; false (the file failed) when they
  // are not all there.
  bool ReadRun(size_t bytes, Run& run) {
    run.at_ = Take(bytes);
    return run.at_ != nullptr;
  }
  // A count of records that each take at least minBytes in the file: fails
  // the file when negative or when that many cannot fit in what is left.
  bool ReadCount(int32_t& count, size_t minBytes) {
    int32_t value = 0;
    if (!ReadInt(value)) return false;
    uint64_t needed = 0;
    if (value < 0 || __builtin_mul_overflow(static_cast<uint64_t>(value), minBytes, &needed) ||
        needed > Remaining()) {
      failed_ = true;
      return false;
    }
    count = value;
    return true;
  }

  template <typename P> bool ReadPoint2(P& p) { return ReadDouble(p.x) && ReadDouble(p.y); }
  template <typename P> bool ReadPoint3(P& p) {
    return ReadDouble(p.x) && ReadDouble(p.y) && ReadDouble(p.z);
  }
  bool ReadTriple(double (&values)[3]) { return ReadDoubles(values, 3); }
  template <typename B> bool ReadBox(B& b) {
    return ReadDouble(b.x1) && ReadDouble(b.y1) && ReadDouble(b.x2) && ReadDouble(b.y2);
  }
  template <typename R> bool ReadRecord32(R& r) { return ReadPoint2(r.p1) && ReadPoint2(r.p2); }

  // Writers: false (and the failed flag set) when the bytes cannot be written.
  bool WriteInt(int32_t value) {
    uint8_t b[4];
    StoreU32(b, static_cast<uint32_t>(value));
    return Write(b, 4);
  }
  bool WriteDouble(double value) {
    uint8_t b[8];
    StoreU64(b, std::bit_cast<uint64_t>(value));
    return Write(b, 8);
  }
  bool WriteByte(int value);  // the low byte
  bool WriteBytes(const void* data, size_t count);
  bool WriteDoubles(const double* values, size_t count);
  bool WriteInts(const int32_t* values, size_t count);
  // The record ReadTriples reads; null zs for points all at height 0.
  bool WriteTriples(const double* xs, const double* ys, const double* zs, size_t count);
  // The record ReadIntList reads: the count, then the ints.
  template <class List> bool WriteIntList(const List& list) {
    return WriteInt(static_cast<int32_t>(list.size())) && WriteInts(list.data(), list.size());
  }
  bool WriteLogFont(const TevLogFont& font);
  bool WriteString(const char* text);  // null: the absent-string flag alone
  bool WriteString(const std::string& text);

  template <typename P> bool WritePoint2(const P& p) { return WriteDouble(p.x) && WriteDouble(p.y); }
  template <typename P> bool WritePoint3(const P& p) {
    return WriteDouble(p.x) && WriteDouble(p.y) && WriteDouble(p.z);
  }
  bool WriteTriple(const double (&values)[3]) { return WriteDoubles(values, 3); }
  template <typename B> bool WriteBox(const B& b) {
    return WriteDouble(b.x1) && WriteDouble(b.y1) && WriteDouble(b.x2) && WriteDouble(b.y2);
  }
  template <typename R> bool WriteRecord32(const R& r) {
    return WritePoint2(r.p1) && WritePoint2(r.p2);
  }

 private:
  // Little-endian whatever the host; the compiler makes each a single move.
  static uint32_t LoadU32(const uint8_t* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  static uint64_t LoadU64(const uint8_t* b) { return uint64_t(LoadU32(b)) | uint64_t(LoadU32(b + 4)) << 32; }
  static void StoreU32(uint8_t* b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  static void StoreU64(uint8_t* b, uint64_t v) {
    StoreU32(b, static_cast<uint32_t>(v));
    StoreU32(b + 4, static_cast<uint32_t>(v >> 32));
  }

  // The next count bytes of the file, or null (the file failed) when they
  // are not all there. They stay in place until the next Take.
  [[gnu::always_inline]] const uint8_t* Take(size_t count) {
    if (count <= static_cast<size_t>(end_ - next_) && next_) {
      const uint8_t* at = next_;
      next_ += count;
      return at;
    }
    return TakeAhead(count);
  }
  const uint8_t* TakeAhead(size_t count);
  // count items of size bytes each, handed to decode(bytes, first, n) in
  // runs the read-ahead holds; nothing is taken when they are not all
  // there.
  template <class Decode> bool TakeItems(size_t count, size_t size, Decode decode) {
    if (count > Remaining() / size) {
      failed_ = true;
      return false;
    }
    size_t run = std::max<size_t>(1, capacity_ / size);
    for (size_t first = 0; first < count; first += run) {
      size_t n = std::min(run, count - first);
      const uint8_t* b = Take(n * size);
      if (!b) return false;
      decode(b, first, n);
    }
    return true;
  }
  bool Read(void* data, size_t count) {
    const uint8_t* at = Take(count);
    if (at && count > 0) std::memcpy(data, at, count);
    return at != nullptr;
  }
  bool OpenForReading(const std::string& path);
  // A file that is not being written takes no bytes; once failed, bytes
  // may still be taken but are never committed.
  bool Write(const void* data, size_t count) {
    if (!writer_.Write(data, count)) failed_ = true;
    return !failed_;
  }

  int reader_ = -1;         // reading: the file
  TevReplaceFile writer_;  // writing: the save until Close
  std::string name_;       // the name as the caller gave it
  int mode_ = TEV_FILE_READ;
  TevUserPolicy* report_ = nullptr;
  bool failed_ = false;
  bool headerMismatch_ = false;
  int failText_ = 0;
  std::string failMessage_;  // formatted by the failing reader, when it did
  bool groupFailed_ = false;  // another file of the group failed the commit
  std::string groupDetail_;
  // Reading: bytes read ahead of the caller, next_ up to end_ not yet
  // taken; unread_ more are left in the file.
  std::unique_ptr<uint8_t[]> buffer_;
  size_t capacity_ = 0;
  uint64_t unread_ = 0;
  uint64_t size_ = 0;  // of the file being read, when it was opened
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
};
