#include "model/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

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

// Read-ahead of a file being read: large enough that system calls do not
// count, small enough to stay in cache.
constexpr size_t kReadAhead = 64 * 1024;

// Fixed for good: files written with any other notice line are refused.
const char kVersionLine[] = "Ver 2 Subver 101";
const char kNoticeLine[] = "TevNorva binary data - do not edit";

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
  failMessage_.clear();
  size_ = 0;
  groupFailed_ = false;
  mode_ = mode;
  name_ = name;
  std::string path = TevResolvePath(name);
  bool opened = false;
  if (mode == TEV_FILE_READ) {
    opened = OpenForReading(path);
  } else if (mode == TEV_FILE_WRITE) {
    opened = writer_.Begin(path);
  }
  if (!opened) failed_ = true;
  return !failed_;
}

bool TEV_FILE::OpenWithHeader(const std::string& name, int mode, const std::string& header) {
  if (!Open(name, mode)) return false;
  if (mode == TEV_FILE_WRITE) return WriteBytes(header.c_str(), header.size() + 1);

  const uint8_t* stored = Take(header.size() + 1);
  bool ok = stored && std::memcmp(stored, header.c_str(), header.size() + 1) == 0;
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
  } else if (reader_ >= 0) {
    ::close(reader_);
    reader_ = -1;
    unread_ = 0;
    next_ = end_ = nullptr;
  }
  return !failed_;
}

bool TEV_FILE::OpenForReading(const std::string& path) {
  // Not blocking, so that a pipe's name is refused rather than waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  reader_ = fd;
  unread_ = size_ = static_cast<uint64_t>(info.st_size);
  // A small file gets a buffer of its own size, so a short read costs little.
  size_t capacity = static_cast<size_t>(std::clamp<uint64_t>(unread_, 1, kReadAhead));
  if (capacity > capacity_) {
    buffer_ = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    capacity_ = capacity;
  }
  next_ = end_ = buffer_.get();
  return true;
}

const uint8_t* TEV_FILE::TakeAhead(size_t count) {
  if (reader_ < 0 || count > Remaining()) {
    failed_ = true;
    return nullptr;
  }
  size_t kept = static_cast<size_t>(end_ - next_);
  if (count > capacity_) {
    // Larger than the read-ahead (a long text or list): a buffer that
    // holds it, no larger than what is left of the file.
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(count);
    std::memcpy(larger.get(), next_, kept);
    buffer_ = std::move(larger);
    capacity_ = count;
  } else if (kept > 0) {
    std::memmove(buffer_.get(), next_, kept);
  }
  next_ = buffer_.get();
  end_ = next_ + kept;
  size_t wanted = static_cast<size_t>(std::min<uint64_t>(capacity_ - kept, unread_));
  while (static_cast<size_t>(end_ - next_) < count) {
    ssize_t got = ::read(reader_, buffer_.get() + kept, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed_ = true;  // the file shrank or could not be read
      unread_ = 0;
      return nullptr;
    }
    kept += static_cast<size_t>(got);
    wanted -= static_cast<size_t>(got);
    unread_ -= static_cast<uint64_t>(got);
    end_ = next_ + kept;
  }
  const uint8_t* at = next_;
  next_ += count;
  return at;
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

void TEV_FILE::ReportFailure(TevUserPolicy& policy) const {
  if (headerMismatch_) return;  // already told, when reports were asked for
  int id = failText_ ? failText_
                     : mode_ == TEV_FILE_WRITE ? TEV_STR_FILE_NOT_WRITTEN : TEV_STR_FILE_DAMAGED;
  bool unknown = id == TEV_STR_FILE_UNREADABLE || id == TEV_STR_FILE_UNKNOWN_KIND;
  TevNoticeKind kind = unknown ? TevNoticeKind::kInformation : TevNoticeKind::kError;
  if (!failMessage_.empty()) {
    policy.Tell({id, failMessage_, kind});
    return;
  }
  TevTellFileFailure(policy, id, name_, kind, id == TEV_STR_FILE_NOT_WRITTEN ? FailureDetail() : "");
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
  return TakeItems(count, 8, [values](const uint8_t* b, size_t first, size_t n) {
    for (size_t i = 0; i < n; ++i) values[first + i] = std::bit_cast<double>(LoadU64(b + 8 * i));
  });
}

bool TEV_FILE::ReadInts(int32_t* values, size_t count) {
  return TakeItems(count, 4, [values](const uint8_t* b, size_t first, size_t n) {
    for (size_t i = 0; i < n; ++i) values[first + i] = static_cast<int32_t>(LoadU32(b + 4 * i));
  });
}

bool TEV_FILE::ReadTriples(double* xs, double* ys, double* zs, size_t count) {
  return TakeItems(count, 24, [xs, ys, zs](const uint8_t* b, size_t first, size_t n) {
    for (size_t i = first; i < first + n; ++i, b += 24) {
      xs[i] = std::bit_cast<double>(LoadU64(b));
      ys[i] = std::bit_cast<double>(LoadU64(b + 8));
      zs[i] = std::bit_cast<double>(LoadU64(b + 16));
    }
  });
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
  const uint8_t* absent = Take(1);
  if (!absent) return false;
  if (*absent == 1) {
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
  const char* chars = reinterpret_cast<const char*>(Take(stored));
  if (!chars) return false;
  if (chars[stored - 1] != '\0') {
    failed_ = true;
    return false;
  }
  // The text ends at its first NUL: what the writer would store for it.
  // Stored texts are mostly a few bytes, shorter than a call to measure
  // them; the last byte is a NUL, so the walk stops.
  size_t used = 0;
  if (stored <= 32) {
    while (chars[used] != '\0') ++used;
  } else {
    used = std::strlen(chars);
  }
  text.assign(chars, used);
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

bool TEV_FILE::WriteByte(int value) {
  uint8_t b = static_cast<uint8_t>(value & 0xFF);
  return Write(&b, 1);
}

bool TEV_FILE::WriteBytes(const void* data, size_t count) { return Write(data, count); }

bool TEV_FILE::WriteDoubles(const double* values, size_t count) {
  if constexpr (std::endian::native == std::endian::little) return Write(values, count * 8);
  for (size_t i = 0; i < count; ++i)
    if (!WriteDouble(values[i])) return false;
  return true;
}

bool TEV_FILE::WriteInts(const int32_t* values, size_t count) {
  if constexpr (std::endian::native == std::endian::little) return Write(values, count * 4);
  for (size_t i = 0; i < count; ++i)
    if (!WriteInt(values[i])) return false;
  return true;
}

bool TEV_FILE::WriteTriples(const double* xs, const double* ys, const double* zs, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!WriteDouble(xs[i]) || !WriteDouble(ys[i]) || !WriteDouble(zs ? zs[i] : 0.0)) return false;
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
