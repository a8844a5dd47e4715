#include "model/gpd_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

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

std::string Indexed(const std::string& key, int index) { return key + std::to_string(index); }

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

// GpdDoubleText into a buffer of the caller, without a string. to_chars
// with a precision prints the exact decimal expansion rounded like printf
// and never looks at the locale.
std::string_view FormatDouble(double value, DoubleChars& buffer) {
  value = std::clamp(value, -kLargest, kLargest);  // NaN passes through
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 20);
  if (error != std::errc()) return {};
  std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
  if (text.find('.') == std::string_view::npos) return text;  // "nan", "-nan"
  while (text.size() > 1 && text.back() == '0') text.remove_suffix(1);
  if (text.size() > 1 && text.back() == '.') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string GpdDoubleText(double value) {
  DoubleChars buffer;
  return std::string(FormatDouble(value, buffer));
}

std::string GpdEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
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
    stream_ = writer_->Begin(path);
    if (!stream_) writer_.reset();
  } else {
    stream_ = std::fopen(path.c_str(), "rb");
  }
  if (!stream_) failed_ = true;
}

GPD_FILE::~GPD_FILE() { Close(); }

bool GPD_FILE::Close() {
  if (!stream_) return !failed_;
  if (writer_) {
    Flush();
    if (failed_ || !writer_->Commit()) {
      writer_->Abandon();
      failed_ = true;
    }
    writer_.reset();
  } else {
    std::fclose(stream_);
  }
  stream_ = nullptr;
  return !failed_;
}

void GPD_FILE::Flush() {
  if (out_.empty()) return;
  if (std::fwrite(out_.data(), 1, out_.size(), stream_) != out_.size()) failed_ = true;
  out_.clear();
}

void GPD_FILE::Put(std::string_view text) { PutPair(text, {}); }

void GPD_FILE::PutPair(std::string_view key, std::string_view value) {
  if (!stream_ || !writer_) {
    failed_ = true;
    return;
  }
  out_ += key;
  if (value.data()) {
    out_ += '=';
    out_ += value;
  }
  out_ += "\r\n";
  if (out_.size() >= kBlock) Flush();
}

void GPD_FILE::WriteLine(const std::string& text) { Put(text); }

void GPD_FILE::WriteString(const std::string& key, const std::string& text) {
  PutPair(key, GpdEscape(text));
}

void GPD_FILE::WriteInt(const std::string& key, int32_t value) {
  if (value == 0) return;
  std::array<char, 16> digits;
  auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  PutPair(key, std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
}

void GPD_FILE::WriteDouble(const std::string& key, double value) {
  // NaN is no value a drawing can hold; it is left out like a zero.
  if (!(std::fabs(value) > 1e-7)) return;
  DoubleChars buffer;
  PutPair(key, FormatDouble(value, buffer));
}

void GPD_FILE::WriteBool(const std::string& key, int flag) {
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

void GPD_FILE::WriteIndexedInt(int index, const std::string& key, int32_t value) {
  WriteInt(Indexed(key, index), value);
}

void GPD_FILE::WriteIndexedDouble(int index, const std::string& key, double value) {
  WriteDouble(Indexed(key, index), value);
}

void GPD_FILE::WriteIndexedSegment(int index, const std::string& name, const GeoSegment2& segment) {
  WriteSegment(Indexed(name, index), segment);
}

void GPD_FILE::WriteBegin(const std::string& word) { Put("@BEGIN " + word); }

void GPD_FILE::WriteEnd(const std::string& word) { Put("@END " + word); }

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
    size_t slot = std::hash<std::string_view>()(pairs_[i].first) & mask;
    while (slots_[slot] != kNoPair && pairs_[slots_[slot]].first != pairs_[i].first)
      slot = (slot + 1) & mask;
    if (slots_[slot] == kNoPair) slots_[slot] = i;  // the first one counts
  }
}

const std::string_view* GPD_FILE::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  size_t mask = slots_.size() - 1;
  for (size_t slot = std::hash<std::string_view>()(key) & mask; slots_[slot] != kNoPair;
       slot = (slot + 1) & mask) {
    if (pairs_[slots_[slot]].first == key) return &pairs_[slots_[slot]].second;
  }
  return nullptr;
}

void GPD_FILE::GetStringInto(const std::string& key, char* field, size_t capacity) const {
  TevCopyUtf8Bounded(field, capacity, GetString(key));
}

std::string GPD_FILE::GetString(const std::string& key) const {
  const std::string_view* value = Find(key);
  return value ? GpdUnescape(*value) : std::string();
}

int32_t GPD_FILE::GetInt(const std::string& key) const {
  const std::string_view* value = Find(key);
  return value ? ParseInt(*value) : 0;
}

double GPD_FILE::GetDouble(const std::string& key) const {
  const std::string_view* value = Find(key);
  return value ? TevParseDouble(*value) : 0.0;
}

uint8_t GPD_FILE::GetByte(const std::string& key) const {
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

int32_t GPD_FILE::GetIndexedInt(int index, const std::string& key) const {
  return GetInt(Indexed(key, index));
}

double GPD_FILE::GetIndexedDouble(int index, const std::string& key) const {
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

const DxfLineType* GPD_FILE::GetLineType(const std::string& key) const {
  return TevFindLineType(GetString(key));
}
