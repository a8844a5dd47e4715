#include "model/gpd_file.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/line_types.h"
#include "core/native_path.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

constexpr double kLargest = 3e50;

std::string Indexed(const std::string& key, int index) { return key + std::to_string(index); }

// The leading integer of a text as atoi reads it, kept within 32 bits.
int32_t ParseInt(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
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

}  // namespace

std::string GpdDoubleText(double value) {
  if (value > kLargest) value = kLargest;
  if (value < -kLargest) value = -kLargest;
  return TevFormatTrimmed(value, "%9.20f");
}

std::string GpdEscape(const std::string& text) {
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

std::string GpdUnescape(const std::string& text) {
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

void GPD_FILE::Put(const std::string& text) {
  if (!writer_ || failed_ || !writer_->Write(text.data(), text.size()) || !writer_->Write("\r\n", 2))
    failed_ = true;
}

void GPD_FILE::WriteLine(const std::string& text) { Put(text); }

void GPD_FILE::WriteString(const std::string& key, const std::string& text) {
  Put(key + "=" + GpdEscape(text));
}

void GPD_FILE::WriteInt(const std::string& key, int32_t value) {
  if (value != 0) Put(key + "=" + std::to_string(value));
}

void GPD_FILE::WriteDouble(const std::string& key, double value) {
  // NaN is no value a drawing can hold; it is left out like a zero.
  if (!(std::fabs(value) > 1e-7)) return;
  Put(key + "=" + GpdDoubleText(value));
}

void GPD_FILE::WriteBool(const std::string& key, int flag) {
  uint8_t low = static_cast<uint8_t>(flag & 0xFF);
  if (low != 0) Put(key + "=" + std::to_string(low));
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

bool GPD_FILE::ReadLine(std::string& line) {
  if (!stream_ || writer_) return false;
  std::string read;
  int c;
  bool any = false;
  while ((c = std::fgetc(stream_)) != EOF) {
    any = true;
    if (c == '\n') break;
    read += static_cast<char>(c);
  }
  if (std::ferror(stream_)) failed_ = true;
  if (!any) return false;
  if (!read.empty() && read.back() == '\r') read.pop_back();
  line = std::move(read);
  return true;
}

bool GPD_FILE::ReadRecord() {
  pairs_.clear();
  index_.clear();
  type_.clear();
  std::string line;
  bool any = false;
  while (ReadLine(line)) {
    any = true;
    if (line.compare(0, 6, "@BEGIN") == 0) {
      size_t blank = line.find(' ');
      if (blank != std::string::npos) type_ = TevUtf8Truncate(line.substr(blank + 1), 255);
    } else if (line.compare(0, 4, "@END") == 0) {
      return true;
    } else if (size_t equals = line.find('='); equals != std::string::npos) {
      pairs_.emplace_back(line.substr(0, equals), line.substr(equals + 1));
      index_.emplace(pairs_.back().first, pairs_.size() - 1);  // the first one counts
    }
  }
  return any;  // the end of the file ends the record
}

const std::string* GPD_FILE::Find(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second].second;
}

void GPD_FILE::GetStringInto(const std::string& key, char* field, size_t capacity) const {
  TevCopyUtf8Bounded(field, capacity, GetString(key));
}

std::string GPD_FILE::GetString(const std::string& key) const {
  const std::string* value = Find(key);
  return value ? GpdUnescape(*value) : std::string();
}

int32_t GPD_FILE::GetInt(const std::string& key) const {
  const std::string* value = Find(key);
  return value ? ParseInt(*value) : 0;
}

double GPD_FILE::GetDouble(const std::string& key) const {
  const std::string* value = Find(key);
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
