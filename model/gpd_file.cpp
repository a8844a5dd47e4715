#include "model/gpd_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/line_types.h"
#include "core/native_path.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

constexpr double kLargest = 3e50;
// Text gathered for writing goes to the file in pieces of about this size;
// reading fills its buffer in the same steps.
constexpr size_t kBlock = 1 << 16;
constexpr uint32_t kNoPair = UINT32_MAX;

std::string Indexed(std::string_view key, int index) {
  std::string text(key);
  text += std::to_string(index);
  return text;
}

// Keys are short and mostly differ at their ends ("X0", "X1"): the length
// and the first and last eight bytes make a good enough hash, quickly.
size_t KeyHash(std::string_view key) {
  uint64_t first = 0, last = 0;
  size_t n = key.size();
  if (n > 0) std::memcpy(&first, key.data(), std::min<size_t>(n, 8));
  if (n > 8) std::memcpy(&last, key.data() + n - 8, 8);
  uint64_t hash = first * 0x9E3779B97F4A7C15ULL ^ (last + n) * 0xC2B2AE3D27D4EB4FULL;
  return static_cast<size_t>(hash ^ (hash >> 29));
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
}

using IndexChars = std::array<char, 16>;

// The digits of an index that follow a key; none for a negative index.
std::string_view IndexText(int index, IndexChars& buffer) {
  if (index < 0) return {};
  auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), index).ptr;
  return std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

// The leading integer of a text as atoi reads it, kept within 32 bits.
int32_t ParseInt(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int32_t>(value);
}

// Room for the longest text: 51 digits of 3e50, a sign, a point, 20 decimals.
using DoubleChars = std::array<char, 96>;

// "00" to "99", for writing digits two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the ten digits of a value below 10^10, zeros in front.
char* PutTenDigits(char* out, uint64_t value) {
  for (int i = 8; i >= 0; i -= 2, value /= 100) std::memcpy(out + i, &kDigitPairs[2 * (value % 100)], 2);
  return out + 10;
}

// "%.20f" of a normal value below 2^53 in magnitude and not below 2^-40,
// exactly. The value is m / 2^shift, so its decimals come from the
// fraction's bits times powers of ten in 128 bits: ten digits, then ten
// more from what is left, then the rest decides the rounding (half to even,
// as printf rounds). Decimals that are all zeros from some point on may be
// left out. Null for other values.
char* FixedTwenty(double value, char* out) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7FF);
  if ((bits & 0x7FF0000000000000ULL) == 0 || shift < 1 || shift > 92) return nullptr;
  const uint64_t m = (bits & 0xFFFFFFFFFFFFFULL) | (uint64_t(1) << 52);
  using U128 = unsigned __int128;
  constexpr uint64_t kTen10 = 10000000000ULL;
  const U128 mask = (U128(1) << shift) - 1;
  uint64_t whole = shift < 64 ? m >> shift : 0;
  U128 fraction = shift < 64 ? m & ((uint64_t(1) << shift) - 1) : m;  // below 2^53
  U128 scaled = fraction * kTen10;                                    // below 2^87
  auto high = static_cast<uint64_t>(scaled >> shift);
  scaled = (scaled & mask) * kTen10;  // below 2^126
  auto low = static_cast<uint64_t>(scaled >> shift);
  U128 rest = scaled & mask;
  U128 half = U128(1) << (shift - 1);
  if (rest > half || (rest == half && (low & 1))) {
    if (++low == kTen10) {
      low = 0;
      if (++high == kTen10) {
        high = 0;
        ++whole;
      }
    }
  }
  if (bits >> 63) *out++ = '-';
  out = std::to_chars(out, out + 20, whole).ptr;
  *out++ = '.';
  if (high == 0 && low == 0) return out;
  out = PutTenDigits(out, high);
  return low == 0 ? out : PutTenDigits(out, low);
}

// GpdDoubleText into a buffer of the caller, without a string. Values
// beyond the exact 128-bit path go to to_chars, which with a precision
// prints the exact decimal expansion rounded like printf; neither looks at
// the locale.
std::string_view FormatDouble(double value, DoubleChars& buffer) {
  value = std::clamp(value, -kLargest, kLargest);  // NaN passes through
  char* end = FixedTwenty(value, buffer.data());
  if (!end) {
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed, 20);
    if (result.ec != std::errc()) return {};
    end = result.ptr;
    if (std::find(buffer.data(), end, '.') == end) return {buffer.data(), end};  // "nan", "-nan"
  }
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

}  // namespace

std::string GpdDoubleText(double value) {
  DoubleChars buffer;
  return std::string(FormatDouble(value, buffer));
}

std::string GpdEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

std::string GpdUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      char e = text[i + 1];
      if (e == '\\' || e == 'n' || e == 'r') {
        out += e == 'n' ? '\n' : e == 'r' ? '\r' : '\\';
        ++i;
        continue;
      }
    }
    out += c;  // any other backslash stands for itself
  }
  return out;
}

GPD_FILE::GPD_FILE(const std::string& name, int mode) {
  std::string path = TevResolvePath(name);
  if (mode == GPD_FILE_WRITE) {
    writer_ = std::make_unique<TevReplaceFile>();
    if (!writer_->Begin(path)) failed_ = true;
  } else {
    stream_ = std::fopen(path.c_str(), "rb");
    if (!stream_) failed_ = true;
  }
}

GPD_FILE::~GPD_FILE() {
  // A save nobody committed (an early return, an exception) is dropped.
  if (writer_) writer_->Abandon();
  Close();
}

bool GPD_FILE::Close() {
  if (writer_) {
    // The save routine the binary file shares: commits only a sound file.
    Flush();
    if (writer_->IsOpen() && !writer_->Close(!failed_)) failed_ = true;
  } else if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  return !failed_;
}

std::string GPD_FILE::FailureDetail() const {
  return writer_ ? writer_->FailureDetail() : std::string();
}

void GPD_FILE::Flush() {
  if (out_.empty()) return;
  if (!writer_ || !writer_->Write(out_.data(), out_.size())) failed_ = true;
  out_.clear();
}

bool GPD_FILE::Writable() {
  if (writer_ && writer_->IsOpen() && !failed_) {
    if (out_.capacity() < kBlock) out_.reserve(2 * kBlock);
    return true;
  }
  failed_ = true;
  return false;
}

void GPD_FILE::EndLine() {
  out_ += "\r\n";
  if (out_.size() >= kBlock) Flush();
}

void GPD_FILE::Put(std::string_view first, std::string_view second) {
  if (!Writable()) return;
  out_ += first;
  out_ += second;
  EndLine();
}

void GPD_FILE::PutPair(std::string_view key, std::string_view suffix, std::string_view value) {
  if (!Writable()) return;
  size_t at = out_.size();
  out_.resize(at + key.size() + suffix.size() + value.size() + 3);
  char* p = out_.data() + at;
  p = std::copy(key.begin(), key.end(), p);
  p = std::copy(suffix.begin(), suffix.end(), p);
  *p++ = '=';
  p = std::copy(value.begin(), value.end(), p);
  *p++ = '\r';
  *p = '\n';
  if (out_.size() >= kBlock) Flush();
}

void GPD_FILE::WriteLine(const std::string& text) { Put(text); }

void GPD_FILE::WriteString(std::string_view key, std::string_view text) {
  if (!Writable()) return;
  out_ += key;
  out_ += '=';
  AppendEscaped(out_, text);
  EndLine();
}

void GPD_FILE::WriteInt(std::string_view key, int32_t value) { WriteIndexedInt(-1, key, value); }

void GPD_FILE::WriteDouble(std::string_view key, double value) {
  WriteIndexedDouble(-1, key, value);
}

void GPD_FILE::WriteBool(std::string_view key, int flag) {
  WriteInt(key, static_cast<uint8_t>(flag & 0xFF));
}

void GPD_FILE::WritePoint2(const std::string& name, const GeoPoint2& point) {
  WriteDouble(name + "X", point.x);
  WriteDouble(name + "Y", point.y);
}

void GPD_FILE::WriteSegment(const std::string& name, const GeoSegment2& segment) {
  WritePoint2(name + "1", segment.p1);
  WritePoint2(name + "2", segment.p2);
}

void GPD_FILE::WriteIndexedInt(int index, std::string_view key, int32_t value) {
  if (value == 0) return;
  IndexChars suffix, digits;
  auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  PutPair(key, IndexText(index, suffix), std::string_view(digits.data(), end - digits.data()));
}

void GPD_FILE::WriteIndexedDouble(int index, std::string_view key, double value) {
  // NaN is no value a drawing can hold; it is left out like a zero.
  if (!(std::fabs(value) > 1e-7)) return;
  IndexChars suffix;
  DoubleChars text;
  PutPair(key, IndexText(index, suffix), FormatDouble(value, text));
}

void GPD_FILE::WriteIndexedSegment(int index, const std::string& name, const GeoSegment2& segment) {
  WriteSegment(Indexed(name, index), segment);
}

void GPD_FILE::WriteBegin(const std::string& word) { Put("@BEGIN ", word); }

void GPD_FILE::WriteEnd(const std::string& word) { Put("@END ", word); }

bool GPD_FILE::Refill() {
  if (in_.empty()) in_.resize(kBlock);
  inStart_ = 0;
  inEnd_ = std::fread(in_.data(), 1, in_.size(), stream_);
  if (inEnd_ == 0 && std::ferror(stream_)) failed_ = true;
  return inEnd_ > 0;
}

bool GPD_FILE::NextLine(std::string_view& line) {
  if (!stream_ || writer_) return false;
  bool spilled = false;
  for (;;) {
    if (inStart_ == inEnd_ && !Refill()) break;
    const char* begin = in_.data() + inStart_;
    size_t available = inEnd_ - inStart_;
    const void* found = std::memchr(begin, '\n', available);
    size_t length = found ? static_cast<size_t>(static_cast<const char*>(found) - begin) : available;
    inStart_ += found ? length + 1 : length;
    if (found && !spilled) {
      line = std::string_view(begin, length);  // the whole line lies in the buffer
    } else {
      if (!spilled) spill_.clear();
      spill_.append(begin, length);
      spilled = true;
      if (!found) continue;
      line = spill_;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  if (!spilled) return false;
  line = spill_;  // the last line of a file without a final line end
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool GPD_FILE::ReadLine(std::string& line) {
  std::string_view read;
  if (!NextLine(read)) return false;
  line.assign(read);
  return true;
}

bool GPD_FILE::ReadRecord() {
  type_.clear();
  text_.clear();
  offsets_.clear();
  std::string_view line;
  bool any = false;
  bool ended = false;
  while (!ended && NextLine(line)) {
    any = true;
    if (line.substr(0, 6) == "@BEGIN") {
      size_t blank = line.find(' ');
      if (blank != std::string_view::npos)
        type_ = TevUtf8Truncate(std::string(line.substr(blank + 1)), 255);
    } else if (line.substr(0, 4) == "@END") {
      ended = true;
    } else if (size_t equals = line.find('='); equals != std::string_view::npos) {
      offsets_.emplace_back(text_.size(), text_.size() + equals);
      text_ += line.substr(0, equals);
      text_ += line.substr(equals + 1);
    }
  }
  IndexPairs();
  return any;  // the end of the file ends the record
}

void GPD_FILE::IndexPairs() {
  pairs_.clear();
  for (size_t i = 0; i < offsets_.size(); ++i) {
    size_t key = offsets_[i].first, value = offsets_[i].second;
    size_t end = i + 1 < offsets_.size() ? offsets_[i + 1].first : text_.size();
    pairs_.emplace_back(std::string_view(text_).substr(key, value - key),
                        std::string_view(text_).substr(value, end - value));
  }
  // At most half the slots are used, so every probe ends at an empty one.
  slots_.assign(std::bit_ceil(2 * pairs_.size() + 1), kNoPair);
  size_t mask = slots_.size() - 1;
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    size_t slot = KeyHash(pairs_[i].first) & mask;
    while (slots_[slot] != kNoPair && pairs_[slots_[slot]].first != pairs_[i].first)
      slot = (slot + 1) & mask;
    if (slots_[slot] == kNoPair) slots_[slot] = i;  // the first one counts
  }
}

const std::string_view* GPD_FILE::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  size_t mask = slots_.size() - 1;
  for (size_t slot = KeyHash(key) & mask; slots_[slot] != kNoPair;
       slot = (slot + 1) & mask) {
    if (pairs_[slots_[slot]].first == key) return &pairs_[slots_[slot]].second;
  }
  return nullptr;
}

void GPD_FILE::GetStringInto(std::string_view key, char* field, size_t capacity) const {
  TevCopyUtf8Bounded(field, capacity, GetString(key));
}

std::string GPD_FILE::GetString(std::string_view key) const {
  const std::string_view* value = Find(key);
  return value ? GpdUnescape(*value) : std::string();
}

int32_t GPD_FILE::GetInt(std::string_view key) const {
  const std::string_view* value = Find(key);
  return value ? ParseInt(*value) : 0;
}

double GPD_FILE::GetDouble(std::string_view key) const {
  const std::string_view* value = Find(key);
  return value ? TevParseDouble(*value) : 0.0;
}

uint8_t GPD_FILE::GetByte(std::string_view key) const {
  return static_cast<uint8_t>(GetInt(key) & 0xFF);
}

void GPD_FILE::GetPoint(const std::string& name, GeoPoint2* point) const {
  point->x = GetDouble(name + "X");
  point->y = GetDouble(name + "Y");
}

void GPD_FILE::GetSegment(const std::string& name, GeoSegment2* segment) const {
  GetPoint(name + "1", &segment->p1);
  GetPoint(name + "2", &segment->p2);
}

int32_t GPD_FILE::GetIndexedInt(int index, std::string_view key) const {
  return GetInt(Indexed(key, index));
}

double GPD_FILE::GetIndexedDouble(int index, std::string_view key) const {
  return GetDouble(Indexed(key, index));
}

void GPD_FILE::GetIndexedSegment(int index, const std::string& name, GeoSegment2* segment) const {
  GetSegment(Indexed(name, index), segment);
}

void GPD_FILE::BeginEntity(const TEV_ENTITY& entity) {
  if (const char* name = EntityTypeName(TevEntityKind(entity))) WriteBegin(name);
}

void GPD_FILE::EndEntity(const TEV_ENTITY& entity) {
  if (const char* name = EntityTypeName(TevEntityKind(entity))) WriteEnd(name);
}

const char* GPD_FILE::EntityTypeName(int kind) { return TevEntityRecordName(kind); }

void GPD_FILE::WriteNodePoint(const std::string& name, const TevDrawing& drawing, int32_t number) {
  if (const TEV_NODE* node = drawing.GetNodeById(number)) WritePoint2(name, {node->x, node->y});
}

void GPD_FILE::GetNodeId(TevDrawing& drawing, const std::string& name, int32_t* out) const {
  GeoPoint2 p;
  GetPoint(name, &p);
  *out = drawing.FindOrAddNode(p.x, p.y)->number;
}

const DxfLineType* GPD_FILE::GetLineType(std::string_view key) const {
  return TevFindLineType(GetString(key));
}
