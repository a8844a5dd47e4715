#include "model/binary_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/messages.h"
#include "core/native_path.h"
#include "core/save_group.h"
#include "core/utf8_text.h"
#include "model/byte_block.h"
#include "model/user_policy.h"

const char* const TEV_KIND_PROJECT = "TEV KARDEVON PLESTRAM PROJECT FILE";
const char* const TEV_KIND_STORY = "TEV KARDEVON PLESTRAM STORY FILE";
const char* const TEV_KIND_GENERAL_DRAWING = "TEV KARDEVON PLESTRAM GENERAL_DRAWING FILE";
const char* const TEV_KIND_BLOCK = "TEV KARDEVON PLESTRAM BLOCK FILE";
const char* const TEV_KIND_SETTINGS = "TEV KARDEVON PLESTRAM SETTINGS FILE";
const char* const TEV_KIND_POLYGON_COLUMNS = "TEV KARDEVON PLESTRAM POLYGON COLUMN DEFINITION FILE";

namespace {

// Fixed for good: files written with any other notice line are refused.
const char kVersionLine[] = "Ver 2 Subver 101";
const char kNoticeLine[] = "TevNorva binary data - do not edit";

// Read-ahead of a file being read: large enough that system calls do not
// count, small enough that memory per open file does not either.
constexpr size_t kReadAhead = 64 * 1024;

}  // namespace

std::string TevFileHeader(const char* kindLine) {
  return std::string(kindLine) + "\r\n" + kVersionLine + "\r\n" + kNoticeLine + "\r\n";
}

TEV_FILE::TEV_FILE(const std::string& name, int mode, const std::string& header, TevUserPolicy* report)
    : report_(report) {
  OpenWithHeader(name, mode, header);
}

TEV_FILE::TEV_FILE(const std::string& name, int mode, TevUserPolicy* report) : report_(report) {
  Open(name, mode);
}

TEV_FILE::~TEV_FILE() {
  // A save nobody committed (an early return, an exception) is dropped.
  writer_.Abandon();
  Close();
}

bool TEV_FILE::Open(const std::string& name, int mode) {
  writer_.Abandon();  // a reopened file commits nothing it was writing
  Close();
  failed_ = false;
  headerMismatch_ = false;
  failText_ = 0;
  groupFailed_ = false;
  mode_ = mode;
  name_ = name;
  size_ = filled_ = 0;
  next_ = end_ = nullptr;
  std::string path = TevResolvePath(name);
  bool opened = false;
  if (mode == TEV_FILE_READ) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) reader_ = std::fopen(path.c_str(), "rb");
    if (reader_) {
      uint64_t size = std::filesystem::file_size(path, ec);
      size_ = ec ? 0 : size;
      // A small file gets a buffer of its own size, so a short read costs little.
      size_t capacity = static_cast<size_t>(std::min<uint64_t>(std::max<uint64_t>(size_, 1), kReadAhead));
      if (capacity > capacity_) {
        buffer_ = std::make_unique<uint8_t[]>(capacity);
        capacity_ = capacity;
      }
      opened = true;
    }
  } else if (mode == TEV_FILE_WRITE) {
    opened = writer_.Begin(path);
  }
  if (!opened) failed_ = true;
  return !failed_;
}

bool TEV_FILE::OpenWithHeader(const std::string& name, int mode, const std::string& header) {
  if (!Open(name, mode)) return false;
  if (mode == TEV_FILE_WRITE) return WriteBytes(header.c_str(), header.size() + 1);

  std::vector<char> read(header.size() + 1, '\x01');
  bool ok = Read(read.data(), read.size()) && std::memcmp(read.data(), header.c_str(), read.size()) == 0;
  if (ok) return true;
  Close();
  failed_ = true;
  headerMismatch_ = true;
  if (report_) TevTellFileFailure(*report_, TEV_STR_FILE_UNREADABLE, name, TevNoticeKind::kInformation);
  return false;
}

bool TEV_FILE::Close() {
  if (writer_.IsOpen()) {
    // A failed write leaves the old file in place.
    if (!writer_.Close(!failed_)) failed_ = true;
  } else if (reader_) {
    std::fclose(reader_);
    reader_ = nullptr;
    next_ = end_ = nullptr;
  }
  return !failed_;
}

void TEV_FILE::Abandon() {
  if (writer_.IsOpen()) {
    writer_.Abandon();
    failed_ = true;
  }
}

bool TEV_FILE::CloseInto(TevSaveGroup& group) {
  if (!writer_.IsOpen() || failed_ || !group.Add(writer_, name_)) {
    Abandon();
    failed_ = true;
  }
  return !failed_;
}

bool TEV_FILE::CloseWith(TevSaveGroup& group) {
  if (CloseInto(group) && group.Commit()) return true;
  failed_ = true;
  if (!group.FailedName().empty()) {
    name_ = group.FailedName();
    groupFailed_ = true;
    groupDetail_ = group.FailureDetail();
  }
  group.Abandon();
  return false;
}

uint64_t TEV_FILE::Remaining() const {
  if (!reader_ || mode_ != TEV_FILE_READ) return 0;
  uint64_t consumed = filled_ - static_cast<uint64_t>(end_ - next_);
  return consumed > size_ ? 0 : size_ - consumed;
}

void TEV_FILE::ReportFailure(TevUserPolicy& policy) const {
  if (headerMismatch_) return;  // already told, when reports were asked for
  int id = failText_ ? failText_
                     : mode_ == TEV_FILE_WRITE ? TEV_STR_FILE_NOT_WRITTEN : TEV_STR_FILE_DAMAGED;
  TevNoticeKind kind = id == TEV_STR_FILE_UNREADABLE ? TevNoticeKind::kInformation : TevNoticeKind::kError;
  TevTellFileFailure(policy, id, name_, kind, id == TEV_STR_FILE_NOT_WRITTEN ? FailureDetail() : "");
}

bool TEV_FILE::Fill(size_t count) {
  // Keeps what was not consumed and reads on behind it, so at least count
  // bytes stand ready.
  size_t kept = static_cast<size_t>(end_ - next_);
  if (kept > 0) std::memmove(buffer_.get(), next_, kept);
  size_t wanted = static_cast<size_t>(std::min<uint64_t>(capacity_ - kept, Remaining() - kept));
  size_t got = std::fread(buffer_.get() + kept, 1, wanted, reader_);
  next_ = buffer_.get();
  end_ = next_ + kept + got;
  filled_ += got;
  return kept + got >= count;
}

bool TEV_FILE::ReadThrough(void* data, size_t count) {
  if (!reader_ || mode_ != TEV_FILE_READ || count > Remaining()) {
    failed_ = true;
    return false;
  }
  if (count == 0) return true;
  if (count <= capacity_) {
    if (!Fill(count)) {
      failed_ = true;  // the file shrank or could not be read
      return false;
    }
    return Read(data, count);
  }
  // Larger than the buffer: read aside, so a short read leaves the target
  // unchanged.
  std::vector<uint8_t> aside(count);
  size_t kept = static_cast<size_t>(end_ - next_);
  std::memcpy(aside.data(), next_, kept);
  next_ = end_ = nullptr;
  size_t got = std::fread(aside.data() + kept, 1, count - kept, reader_);
  filled_ += got;
  if (got != count - kept) {
    failed_ = true;
    return false;
  }
  std::memcpy(data, aside.data(), count);
  return true;
}

bool TEV_FILE::ReadByte(uint8_t& value) { return Read(&value, 1); }

bool TEV_FILE::ReadBool(bool& value) {
  uint8_t b = 0;
  if (!ReadByte(b)) return false;
  value = b != 0;
  return true;
}

bool TEV_FILE::ReadBytes(void* data, size_t count) { return Read(data, count); }

bool TEV_FILE::ReadDoubles(double* values, size_t count) {
  if (count * 8 > Remaining()) return Read(values, count * 8);  // fails, changes nothing
  for (size_t i = 0; i < count; ++i)
    if (!ReadDouble(values[i])) return false;
  return true;
}

bool TEV_FILE::SkipByte() {
  uint8_t ignored;
  return ReadByte(ignored);
}

bool TEV_FILE::SkipDouble() {
  double ignored;
  return ReadDouble(ignored);
}

bool TEV_FILE::ReadLogFont(TevLogFont& font) {
  uint8_t b[TEV_LOGFONT_BYTES];
  if (!Read(b, sizeof b)) return false;
  font = TevByteView(b, sizeof b).Font(0);
  return true;
}

bool TEV_FILE::WriteLogFont(const TevLogFont& font) {
  uint8_t b[TEV_LOGFONT_BYTES] = {};
  TevByteView(b, sizeof b).SetFont(0, font);
  return Write(b, sizeof b);
}

bool TEV_FILE::ReadString(std::string& text, uint32_t maxBytes) {
  uint8_t absent = 0;
  if (!ReadByte(absent)) return false;
  if (absent == 1) {
    text.clear();
    return true;
  }
  int32_t length = 0;
  if (!ReadInt(length)) return false;
  if (length <= 0 || static_cast<uint32_t>(length) > maxBytes ||
      static_cast<uint64_t>(length) > Remaining()) {
    failed_ = true;
    return false;
  }
  size_t stored = static_cast<size_t>(length);
  if (stored > capacity_) {
    std::string aside(stored, '\0');
    return Read(aside.data(), stored) && TakeString(aside.data(), stored, text);
  }
  if (stored > static_cast<size_t>(end_ - next_) && !Fill(stored)) {
    failed_ = true;
    return false;
  }
  // Decoded where it lies in the buffer.
  const char* chars = reinterpret_cast<const char*>(next_);
  next_ += stored;
  return TakeString(chars, stored, text);
}

bool TEV_FILE::TakeString(const char* stored, size_t length, std::string& text) {
  if (stored[length - 1] != '\0') {
    failed_ = true;
    return false;
  }
  // The text ends at its first NUL: what the writer would store for it.
  text.assign(stored, ::strnlen(stored, length));
  return true;
}

bool TEV_FILE::ReadStringInto(char* field, size_t capacity) {
  std::string text;
  uint32_t limit = capacity > TEV_FILE_MAX_STRING ? TEV_FILE_MAX_STRING
                                                   : static_cast<uint32_t>(capacity);
  if (!ReadString(text, limit)) return false;
  TevCopyUtf8Bounded(field, capacity, text);
  return true;
}

bool TEV_FILE::ReadCount(int32_t& count, size_t minBytes) {
  int32_t value = 0;
  if (!ReadInt(value)) return false;
  if (value < 0 || (minBytes > 0 && static_cast<uint64_t>(value) > Remaining() / minBytes)) {
    failed_ = true;
    return false;
  }
  count = value;
  return true;
}

bool TEV_FILE::WriteByte(int value) {
  uint8_t b = static_cast<uint8_t>(value & 0xFF);
  return Write(&b, 1);
}

bool TEV_FILE::WriteBytes(const void* data, size_t count) { return Write(data, count); }

bool TEV_FILE::WriteDoubles(const double* values, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!WriteDouble(values[i])) return false;
  return true;
}

bool TEV_FILE::WriteString(const char* text) {
  if (!text) return WriteByte(1);
  size_t length = std::strlen(text) + 1;
  return WriteByte(0) && WriteInt(static_cast<int32_t>(length)) && Write(text, length);
}

bool TEV_FILE::WriteString(const std::string& text) {
  // A text holding a NUL would read back cut short; store what a reader sees.
  return WriteString(text.c_str());
}
