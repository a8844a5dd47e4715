#pragma once
// The keyword text file: a "GPD2" line, then records opened by "@BEGIN word"
// and closed by "@END word", holding "KEY=value" lines. Zero values are left
// out and read back as zero, so a record may lack keys and still load.
//
// Lines end in CR LF on writing; a bare LF is accepted on reading. Numbers
// are written and read with a decimal point whatever the process locale.
// Lines may be of any length. Texts are stored with "\" escapes for
// backslash, CR and LF, so a text holding line breaks reads back unchanged.
// A file being written replaces its target only when Close() commits it
// (through the save routine of core/replace_file.h); one that ends without
// its Close() leaves the target as it was.
//
// Both directions go through memory in large blocks: a file is read into a
// buffer that holds at least the record being read, whose keys and values
// are views into it, found by their keys' hashes (straight through for a
// record of a few keys, through a table of slots for a larger one); written
// text is gathered in a buffer that goes to the file in large pieces.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/geometry2d.h"
#include "core/replace_file.h"

class TEV_ENTITY;
class TevDrawing;
struct DxfLineType;

enum { GPD_FILE_READ = 0, GPD_FILE_WRITE = 1 };

constexpr const char* GPD_FILE_SIGNATURE = "GPD2";

class GPD_FILE {
 public:
  GPD_FILE(const std::string& name, int mode);
  ~GPD_FILE();
  GPD_FILE(const GPD_FILE&) = delete;
  GPD_FILE& operator=(const GPD_FILE&) = delete;

  bool IsOpen() const { return stream_ != nullptr || (writer_ && writer_->IsOpen()); }
  // A write or read fault so far (never cleared).
  bool Failed() const { return failed_; }
  // Writing: the commit, which puts the file in place; false (target
  // unchanged) on any fault.
  bool Close();
  // Writing: a line naming the step of the save the system failed (write,
  // sync, rename), for the caller's message; empty when none did.
  std::string FailureDetail() const;
  // Writing: the message of an entity whose record the file would change
  // (a number that is NaN or infinite; a record its kind refuses), naming
  // the file and the entity; empty when none was refused. Such a file
  // fails and is never committed.
  const std::string& Refusal() const { return refusal_; }

  // -- writing
  void WriteLine(std::string_view text);
  void WriteString(std::string_view key, std::string_view text);
  void WriteInt(std::string_view key, int32_t value);
  void WriteInt2(std::string_view key, int32_t value) { WriteInt(key, value); }
  void WriteDouble(std::string_view key, double value);
  void WriteBool(std::string_view key, int flag);
  void WritePoint2(std::string_view name, const GeoPoint2& point);
  template <typename P> void WritePoint3(std::string_view name, const P& point) {
    WriteDouble(name, "A", point.x);
    WriteDouble(name, "B", point.y);
    WriteDouble(name, "C", point.z);
  }
  void WriteSegment(const std::string& name, const GeoSegment2& segment);
  // The key followed by the index's digits (nothing for a negative index).
  void WriteIndexedInt(int index, std::string_view key, int32_t value);
  void WriteIndexedDouble(int index, std::string_view key, double value);
  void WriteIndexedSegment(int index, const std::string& name, const GeoSegment2& segment);
  void WriteBegin(std::string_view word);
  void WriteEnd(std::string_view word);
  // The record lines of an entity, named after its reported kind: the
  // opening line gives the name (null for a kind without a record), which
  // the closing line takes, so the kind is looked up once per record.
  const char* BeginEntity(const TEV_ENTITY& entity);
  void EndEntity(const char* recordName);
  // The record name of a reported kind; null for kinds without a record.
  static const char* EntityTypeName(int kind);
  // The position of the drawing's node of that number, as a 2D point named
  // name; nothing when there is no such node.
  void WriteNodePoint(std::string_view name, const TevDrawing& drawing, int32_t number);

  // -- reading
  // A key whose hash is worked out once, for the keys a reader asks of
  // every record (an entity's common keys): the lookups then cost no hash.
  // The text must outlive the key.
  class Key {
   public:
    explicit Key(std::string_view text) : text_(text), hash_(KeyHash(text)) {}
    std::string_view Text() const { return text_; }

   private:
    friend class GPD_FILE;
    std::string_view text_;
    uint64_t hash_;
  };

  // The next line without its line end; false at the end of the file.
  bool ReadLine(std::string& line);
  // Reads the next record into the current one. The end of the file ends
  // the record; false when the file held nothing more at all.
  bool ReadRecord();
  const std::string& RecordType() const { return type_; }
  // The value of the first pair with exactly this key, or none. Valid until
  // the next record is read.
  const std::string_view* Find(std::string_view key) const {
    // Most keys asked for are missing (options, zeros left out): the
    // filter turns most of them away here, without a call.
    uint64_t hash = KeyHash(key);
    return MayHold(hash) ? Probe(key, hash) : nullptr;
  }
  const std::string_view* Find(const Key& key) const {
    return MayHold(key.hash_) ? Probe(key.text_, key.hash_) : nullptr;
  }

  void GetStringInto(std::string_view key, char* field, size_t capacity) const;
  std::string GetString(std::string_view key) const;
  std::string GetString(const Key& key) const;
  int32_t GetInt(std::string_view key) const;
  int32_t GetInt(const Key& key) const;
  void GetIntInto(std::string_view key, int32_t* value) const { *value = GetInt(key); }
  double GetDouble(std::string_view key) const;
  double GetDouble(const Key& key) const;
  uint8_t GetByte(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetByte(key) != 0; }
  bool GetBool(const Key& key) const { return (GetInt(key) & 0xFF) != 0; }
  void GetPoint(std::string_view name, GeoPoint2* point) const;
  template <typename P> void GetPoint3(std::string_view name, P* point) const {
    point->x = GetDouble(name, "A");
    point->y = GetDouble(name, "B");
    point->z = GetDouble(name, "C");
  }
  void GetSegment(const std::string& name, GeoSegment2* segment) const;
  int32_t GetIndexedInt(int index, std::string_view key) const;
  double GetIndexedDouble(int index, std::string_view key) const;
  void GetIndexedSegment(int index, const std::string& name, GeoSegment2* segment) const;
  // The number of the drawing's node at the point named name, made when
  // there is none.
  void GetNodeId(TevDrawing& drawing, std::string_view name, int32_t* out) const;
  // The line type named by the value ("CONTINUOUS" when unknown or missing).
  const DxfLineType* GetLineType(std::string_view key) const;

  // The pairs of the current record in file order; valid until the next
  // record is read.
  const std::vector<std::pair<std::string_view, std::string_view>>& Pairs() const {
    return pairs_;
  }

 private:
  // Keys are short and mostly differ at their ends ("X0", "X1"): the
  // length and the first and last eight bytes (four, or three single ones,
  // for shorter keys) make a good enough hash, with loads of fixed size.
  static uint64_t KeyHash(std::string_view key) {
    const char* p = key.data();
    size_t n = key.size();
    uint64_t first = 0, last = 0;
    if (n >= 8) {
      std::memcpy(&first, p, 8);
      std::memcpy(&last, p + n - 8, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      first = a;
      last = b;
    } else if (n > 0) {
      first = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 | uint64_t(uint8_t(p[n - 1])) << 16;
    }
    uint64_t hash = first * 0x9E3779B97F4A7C15ULL ^ (last + n) * 0xC2B2AE3D27D4EB4FULL;
    return hash ^ (hash >> 29);
  }
  // Two bits of the hash (of its top six and the six below), one in each
  // word of the record's filter of keys: a record of a dozen keys lets
  // about one missing key in forty through.
  static uint64_t KeyBit(uint64_t hash) { return uint64_t(1) << (hash >> 58); }
  static uint64_t SecondKeyBit(uint64_t hash) { return uint64_t(1) << ((hash >> 52) & 63); }
  bool MayHold(uint64_t hash) const {
    return (keyBits_ & KeyBit(hash)) && (secondKeyBits_ & SecondKeyBit(hash));
  }
  // The pair of a key whose hash passed the filter, through the slots.
  const std::string_view* Probe(std::string_view key, uint64_t hash) const;
  // Fails the file, naming the entity being written when there is one.
  void Refuse();
  // The key made of two pieces ("X" and "0", "P1" and "X").
  void WriteDouble(std::string_view key, std::string_view suffix, double value);
  double GetDouble(std::string_view key, std::string_view suffix) const;
  // Writing: lines go into the output buffer, which goes to the file in
  // large pieces. Room gives space for bytes more in the buffer; null (and
  // the file failed) when nothing can be written. While the file takes
  // bytes, outCapacity_ is the buffer's size, so room within it needs no
  // other test; it is zero before the first piece and once the file failed
  // or closed, and MakeRoom then decides. Commit takes the buffer up to end.
  char* Room(size_t bytes) {
    return outSize_ + bytes <= outCapacity_ ? out_.get() + outSize_ : MakeRoom(bytes);
  }
  char* MakeRoom(size_t bytes);
  void Commit(char* end);
  void Put(std::string_view first, std::string_view second = {});
  void PutPair(std::string_view key, std::string_view suffix, std::string_view value);
  void Flush();
  // Reading: the next line, a view into in_ valid until the bytes from
  // keep_ on are moved (the next Refill), and where its first "=" stands
  // (npos for none). Refill moves the bytes from keep_ on to the front of
  // in_ (growing it when they fill it), the pairs of a record being read
  // with them, and reads more after them; false at the end of the file or
  // on a read fault.
  bool NextLine(std::string_view& line, size_t& equals);
  bool Refill();
  // The slots of a record of more keys than are searched in turn.
  void IndexPairs();
  static constexpr size_t kKeysSearchedInTurn = 16;

  std::string name_;             // as the caller gave it, for messages
  const TEV_ENTITY* entity_ = nullptr;  // writing: the entity whose record is open
  std::string refusal_;
  std::FILE* stream_ = nullptr;  // reading
  std::unique_ptr<TevReplaceFile> writer_;  // writing: the save until Close
  bool failed_ = false;
  std::unique_ptr<char[]> out_;  // written text not yet handed to the file
  size_t outSize_ = 0, outCapacity_ = 0;
  std::unique_ptr<char[]> in_;   // read buffer
  size_t inCapacity_ = 0, inStart_ = 0, inEnd_ = 0;
  size_t keep_ = 0;              // the first byte still needed: the current line or record
  bool gathering_ = false;       // a record is being read: its pairs move with the buffer
  std::string type_;
  std::vector<std::pair<std::string_view, std::string_view>> pairs_;  // views into in_
  std::vector<uint64_t> hashes_; // each pair's key hash
  std::vector<uint32_t> slots_;  // open hash of the first pair of each key (large records)
  uint64_t keyBits_ = 0, secondKeyBits_ = 0;  // the filter: most missing keys miss it
  // Readers ask for a record's keys mostly in the order they were written:
  // the pair after the one found last is looked at first, unless the
  // filter saw two keys that may be the same (the first one must count).
  mutable size_t next_ = 0;
  bool mayRepeat_ = false;
};

// The text of a double as the keyword file writes it: clamped to +-3e50,
// "%9.20f" in the C locale, blanks, trailing zeros and a bare point removed.
// (The file itself refuses NaN and the infinities.)
std::string GpdDoubleText(double value);

// The stored form of a text and back ("\\", "\r" and "\n" escaped).
std::string GpdEscape(std::string_view text);
std::string GpdUnescape(std::string_view text);
