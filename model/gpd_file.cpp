#include "model/gpd_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/line_types.h"
#include "core/native_path.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

constexpr double kLargest = 3e50;
// Reading fills its buffer in steps of this size.
constexpr size_t kBlock = 1 << 16;
// Text gathered for writing goes to the save in pieces of about this size:
// as large as the save's own buffer (core/replace_file.cpp), so that each
// goes to the file as it is rather than copied into that buffer first.
constexpr size_t kWriteBlock = 1 << 19;
constexpr uint32_t kNoPair = UINT32_MAX;

// Whether two keys are the same, with loads of fixed size for the short
// keys records hold rather than a call of memcmp each.
inline bool SameKey(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8 && n <= 16) {
    uint64_t a1, a2, b1, b2;
    std::memcpy(&a1, a.data(), 8);
    std::memcpy(&a2, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data(), 8);
    std::memcpy(&b2, b.data() + n - 8, 8);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
  }
  if (n >= 4 && n < 8) {
    uint32_t a1, a2, b1, b2;
    std::memcpy(&a1, a.data(), 4);
    std::memcpy(&a2, a.data() + n - 4, 4);
    std::memcpy(&b1, b.data(), 4);
    std::memcpy(&b2, b.data() + n - 4, 4);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
  }
  if (n < 4) {  // "X0", "Z12": byte by byte
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  return std::memcmp(a.data(), b.data(), n) == 0;
}

// The first line feed from p on before end, or null; equals receives the
// first "=" before it (null when there is none). A record's lines are a
// few dozen bytes: sixteen are looked at a step for both bytes at once.
inline const char* FindLineEnd(const char* p, const char* end, const char** equals) {
  *equals = nullptr;
#ifdef __SSE2__
  const __m128i feeds = _mm_set1_epi8('\n'), signs = _mm_set1_epi8('=');
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    auto feed = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feeds)));
    auto sign = *equals ? 0u : static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, signs)));
    if (feed) {
      const int at = std::countr_zero(feed);
      sign &= (1u << at) - 1;
      if (sign) *equals = p + std::countr_zero(sign);
      return p + at;
    }
    if (sign) *equals = p + std::countr_zero(sign);
  }
#endif
  for (; p < end; ++p) {
    if (*p == '\n') return p;
    if (*p == '=' && !*equals) *equals = p;
  }
  return nullptr;
}

// Copies a piece of a line (a key, a suffix, a value: mostly a few bytes)
// with loads and stores of fixed size, which a call of memcpy per piece
// would cost several times over; the end of what was written.
inline char* PutPiece(char* out, std::string_view piece) {
  const char* from = piece.data();
  const size_t n = piece.size();
  if (n >= 8 && n <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + n - 4, &tail, 4);
  } else if (n < 4) {
    for (size_t i = 0; i < n; ++i) out[i] = from[i];
  } else {
    std::memcpy(out, from, n);
  }
  return out + n;
}

// The escaped form of text written at out, which has room for twice its
// bytes; the end of what was written.
char* PutEscaped(char* out, std::string_view text) {
  for (char c : text) {
    if (c == '\\' || c == '\n' || c == '\r') {
      *out++ = '\\';
      *out++ = c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
    } else {
      *out++ = c;
    }
  }
  return out;
}

// A key of two pieces, joined on the stack when it is short.
class GpdJoinedKey {
 public:
  GpdJoinedKey(std::string_view key, std::string_view suffix) {
    size_ = key.size() + suffix.size();
    if (size_ > local_.size()) {
      long_.assign(key).append(suffix);
      return;
    }
    std::memcpy(local_.data(), key.data(), key.size());
    std::memcpy(local_.data() + key.size(), suffix.data(), suffix.size());
  }
  std::string_view View() const {
    return size_ > local_.size() ? std::string_view(long_) : std::string_view(local_.data(), size_);
  }

 private:
  std::array<char, 64> local_;
  std::string long_;
  size_t size_;
};

using IndexChars = std::array<char, 16>;

// The digits of an index that follow a key; none for a negative index.
std::string_view IndexText(int index, IndexChars& buffer) {
  if (index < 0) return {};
  if (index < 10) {
    buffer[0] = static_cast<char>('0' + index);
    return std::string_view(buffer.data(), 1);
  }
  auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), index).ptr;
  return std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

// The leading integer of a text as atoi reads it, kept within 32 bits.
int32_t ParseInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size()) return 0;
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

// Writes the eight digits of a value below 10^8, zeros in front: the
// halves, quarters and single digits split side by side in the lanes of
// one 64-bit word (no lane's product reaches the next lane), the first
// digit in the lowest byte.
void PutEightDigits(char* out, uint32_t value) {
  uint64_t v = (value / 10000) | uint64_t(value % 10000) << 32;
  uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007FULL;  // each lane / 100
  v = hundreds | (v - hundreds * 100) << 16;
  uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000FULL;  // each lane / 10
  v = tens | (v - tens * 10) << 8;
  v += 0x3030303030303030ULL;
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(out, &v, 8);
}

// Writes the ten digits of a value below 10^10, zeros in front.
char* PutTenDigits(char* out, uint64_t value) {
  auto first = static_cast<uint32_t>(value / 100000000);
  std::memcpy(out, &kDigitPairs[2 * first], 2);
  PutEightDigits(out + 2, static_cast<uint32_t>(value % 100000000));
  return out + 10;
}

// "%.20f" of a normal value below 2^53 in magnitude and not below 2^-40,
// exactly. The value is m / 2^shift, so its decimals come from the
// fraction's bits times powers of ten: ten digits, then ten more from what
// is left, then the rest decides the rounding (half to even, as printf
// rounds). From 2^-12 on the fraction fits 64 bits after the point, and
// each step is one 64-by-64-bit product; below, the fraction is kept in
// 128 bits. Decimals that are all zeros from some point on may be left
// out. Null for other values.
char* FixedTwenty(double value, char* out) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7FF);
  if ((bits & 0x7FF0000000000000ULL) == 0 || shift < 1 || shift > 92) return nullptr;
  const uint64_t m = (bits & 0xFFFFFFFFFFFFFULL) | (uint64_t(1) << 52);
  using U128 = unsigned __int128;
  constexpr uint64_t kTen10 = 10000000000ULL;
  uint64_t whole, high, low;
  bool up;
  if (shift <= 64) {
    whole = shift < 64 ? m >> shift : 0;
    const uint64_t fraction = shift < 64 ? m << (64 - shift) : m;  // in 2^-64ths
    U128 scaled = U128(fraction) * kTen10;
    high = static_cast<uint64_t>(scaled >> 64);
    scaled = U128(static_cast<uint64_t>(scaled)) * kTen10;
    low = static_cast<uint64_t>(scaled >> 64);
    const auto rest = static_cast<uint64_t>(scaled);
    constexpr uint64_t half = uint64_t(1) << 63;
    up = rest > half || (rest == half && (low & 1));
  } else {
    const U128 mask = (U128(1) << shift) - 1;
    whole = 0;
    U128 scaled = U128(m) * kTen10;  // below 2^87
    high = static_cast<uint64_t>(scaled >> shift);
    scaled = (scaled & mask) * kTen10;  // below 2^126
    low = static_cast<uint64_t>(scaled >> shift);
    const U128 rest = scaled & mask;
    const U128 half = U128(1) << (shift - 1);
    up = rest > half || (rest == half && (low & 1));
  }
  if (up && ++low == kTen10) {
    low = 0;
    if (++high == kTen10) {
      high = 0;
      ++whole;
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
  std::string out(2 * text.size(), '\0');
  out.resize(static_cast<size_t>(PutEscaped(out.data(), text) - out.data()));
  return out;
}

std::string GpdUnescape(std::string_view text) {
  // Most texts hold no backslash: they are taken whole.
  if (text.find('\\') == std::string_view::npos) return std::string(text);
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

GPD_FILE::GPD_FILE(const std::string& name, int mode) : name_(name) {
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
    outCapacity_ = 0;
    if (writer_->IsOpen() && !writer_->Close(!failed_)) failed_ = true;
  } else if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
    in_.reset();
    inCapacity_ = inStart_ = inEnd_ = keep_ = 0;
  }
  return !failed_;
}

std::string GPD_FILE::FailureDetail() const {
  return writer_ ? writer_->FailureDetail() : std::string();
}

void GPD_FILE::Flush() {
  if (outSize_ == 0) return;
  if (!writer_ || !writer_->Write(out_.get(), outSize_)) {
    failed_ = true;
    outCapacity_ = 0;  // no more room: every later piece asks MakeRoom, which refuses
  }
  outSize_ = 0;
}

char* GPD_FILE::MakeRoom(size_t bytes) {
  if (!writer_ || !writer_->IsOpen() || failed_) {
    failed_ = true;
    return nullptr;
  }
  if (outSize_ + bytes > outCapacity_) {
    Flush();
    if (failed_) return nullptr;
    if (bytes > outCapacity_) {
      outCapacity_ = std::max(2 * kWriteBlock, bytes);
      out_ = std::make_unique_for_overwrite<char[]>(outCapacity_);
    }
  }
  return out_.get() + outSize_;
}

void GPD_FILE::Commit(char* end) {
  outSize_ = static_cast<size_t>(end - out_.get());
  if (outSize_ >= kWriteBlock) Flush();
}

void GPD_FILE::Put(std::string_view first, std::string_view second) {
  char* p = Room(first.size() + second.size() + 2);
  if (!p) return;
  p = PutPiece(p, first);
  p = PutPiece(p, second);
  *p++ = '\r';
  *p++ = '\n';
  Commit(p);
}

void GPD_FILE::PutPair(std::string_view key, std::string_view suffix, std::string_view value) {
  char* p = Room(key.size() + suffix.size() + value.size() + 3);
  if (!p) return;
  p = PutPiece(p, key);
  p = PutPiece(p, suffix);
  *p++ = '=';
  p = PutPiece(p, value);
  *p++ = '\r';
  *p++ = '\n';
  Commit(p);
}

void GPD_FILE::WriteLine(std::string_view text) { Put(text); }

void GPD_FILE::WriteString(std::string_view key, std::string_view text) {
  char* p = Room(key.size() + 2 * text.size() + 3);
  if (!p) return;
  p = PutPiece(p, key);
  *p++ = '=';
  p = PutEscaped(p, text);
  *p++ = '\r';
  *p++ = '\n';
  Commit(p);
}

void GPD_FILE::WriteInt(std::string_view key, int32_t value) { WriteIndexedInt(-1, key, value); }

void GPD_FILE::WriteDouble(std::string_view key, double value) { WriteDouble(key, {}, value); }

void GPD_FILE::WriteDouble(std::string_view key, std::string_view suffix, double value) {
  // No line holds NaN or an infinity as the number it is: the file is
  // refused rather than read back with another value.
  if (!std::isfinite(value)) {
    Refuse();
    return;
  }
  if (!(std::fabs(value) > 1e-7)) return;
  DoubleChars text;
  PutPair(key, suffix, FormatDouble(value, text));
}

void GPD_FILE::WriteBool(std::string_view key, int flag) {
  WriteInt(key, static_cast<uint8_t>(flag & 0xFF));
}

void GPD_FILE::WritePoint2(std::string_view name, const GeoPoint2& point) {
  WriteDouble(name, "X", point.x);
  WriteDouble(name, "Y", point.y);
}

void GPD_FILE::WriteSegment(const std::string& name, const GeoSegment2& segment) {
  WritePoint2(GpdJoinedKey(name, "1").View(), segment.p1);
  WritePoint2(GpdJoinedKey(name, "2").View(), segment.p2);
}

void GPD_FILE::WriteIndexedInt(int index, std::string_view key, int32_t value) {
  if (value == 0) return;
  IndexChars suffix, digits;
  auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  PutPair(key, IndexText(index, suffix), std::string_view(digits.data(), end - digits.data()));
}

void GPD_FILE::WriteIndexedDouble(int index, std::string_view key, double value) {
  IndexChars suffix;
  WriteDouble(key, IndexText(index, suffix), value);
}

void GPD_FILE::WriteIndexedSegment(int index, const std::string& name, const GeoSegment2& segment) {
  IndexChars suffix;
  WriteSegment(std::string(GpdJoinedKey(name, IndexText(index, suffix)).View()), segment);
}

void GPD_FILE::WriteBegin(std::string_view word) { Put("@BEGIN ", word); }

void GPD_FILE::WriteEnd(std::string_view word) { Put("@END ", word); }

bool GPD_FILE::Refill() {
  if (!stream_) return false;
  if (keep_ > 0) {
    std::memmove(in_.get(), in_.get() + keep_, inEnd_ - keep_);
    // The record's pairs gathered so far move with their bytes.
    if (gathering_) {
      for (auto& [key, value] : pairs_) {
        key = std::string_view(key.data() - keep_, key.size());
        value = std::string_view(value.data() - keep_, value.size());
      }
    }
    inEnd_ -= keep_;
    inStart_ -= keep_;
    keep_ = 0;
  }
  if (inEnd_ == inCapacity_) {
    // A line or record longer than the buffer: it grows to hold it.
    size_t capacity = std::max(kBlock, 2 * inCapacity_);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (inEnd_ > 0) std::memcpy(larger.get(), in_.get(), inEnd_);
    if (gathering_) {
      for (auto& [key, value] : pairs_) {
        key = std::string_view(larger.get() + (key.data() - in_.get()), key.size());
        value = std::string_view(larger.get() + (value.data() - in_.get()), value.size());
      }
    }
    in_ = std::move(larger);
    inCapacity_ = capacity;
  }
  size_t read = std::fread(in_.get() + inEnd_, 1, inCapacity_ - inEnd_, stream_);
  if (read == 0 && std::ferror(stream_)) failed_ = true;
  inEnd_ += read;
  return read > 0;
}

bool GPD_FILE::NextLine(std::string_view& line, size_t& equals) {
  for (;;) {
    const char* start = in_.get() + inStart_;
    const char* sign;
    if (const char* found = FindLineEnd(start, in_.get() + inEnd_, &sign)) {
      line = std::string_view(start, static_cast<size_t>(found - start));
      equals = sign ? static_cast<size_t>(sign - start) : std::string_view::npos;
      inStart_ = static_cast<size_t>(found - in_.get()) + 1;
      break;
    }
    // The line goes on past the bytes read: it is searched again whole
    // after the refill, which moves it (rarely: once a block, or as often
    // as a long line doubles the buffer).
    if (!Refill()) {
      if (inStart_ == inEnd_) return false;
      start = in_.get() + inStart_;
      line = std::string_view(start, inEnd_ - inStart_);  // no final line end
      equals = line.find('=');
      inStart_ = inEnd_;
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool GPD_FILE::ReadLine(std::string& line) {
  keep_ = inStart_;
  std::string_view read;
  size_t equals;
  if (!NextLine(read, equals)) return false;
  line.assign(read);
  return true;
}

bool GPD_FILE::ReadRecord() {
  type_.clear();
  pairs_.clear();
  hashes_.clear();
  keyBits_ = secondKeyBits_ = 0;
  next_ = 0;
  mayRepeat_ = false;
  keep_ = inStart_;
  gathering_ = true;
  std::string_view line;
  size_t equals;
  bool any = false;
  bool ended = false;
  while (!ended && NextLine(line, equals)) {
    any = true;
    // Only a record's first and last lines begin with "@".
    const bool marked = !line.empty() && line.front() == '@';
    if (marked && line.starts_with("@BEGIN")) {
      size_t blank = line.find(' ');
      if (blank != std::string_view::npos) {
        std::string_view word = line.substr(blank + 1);
        type_.assign(word.substr(0, TevUtf8CharsPrefix(word, 255)));
      }
    } else if (marked && line.starts_with("@END")) {
      ended = true;
    } else if (equals != std::string_view::npos) {
      std::string_view key = line.substr(0, equals);
      uint64_t hash = KeyHash(key);
      pairs_.emplace_back(key, line.substr(equals + 1));
      hashes_.push_back(hash);
      mayRepeat_ = mayRepeat_ || MayHold(hash);
      keyBits_ |= KeyBit(hash);
      secondKeyBits_ |= SecondKeyBit(hash);
    }
  }
  gathering_ = false;
  IndexPairs();
  return any;  // the end of the file ends the record
}

void GPD_FILE::IndexPairs() {
  // A record of a few keys is searched straight through its hashes.
  if (pairs_.size() <= kKeysSearchedInTurn) return;
  // At most half the slots are used, so every probe ends at an empty one.
  slots_.assign(std::bit_ceil(2 * pairs_.size() + 1), kNoPair);
  size_t mask = slots_.size() - 1;
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    size_t slot = hashes_[i] & mask;
    while (slots_[slot] != kNoPair &&
           !(hashes_[slots_[slot]] == hashes_[i] && SameKey(pairs_[slots_[slot]].first, pairs_[i].first)))
      slot = (slot + 1) & mask;
    if (slots_[slot] == kNoPair) slots_[slot] = i;  // the first one counts
  }
}

const std::string_view* GPD_FILE::Probe(std::string_view key, uint64_t hash) const {
  if (pairs_.size() <= kKeysSearchedInTurn) {
    size_t i = next_;
    if (!mayRepeat_ && i < hashes_.size() && hashes_[i] == hash && SameKey(pairs_[i].first, key)) {
      next_ = i + 1;
      return &pairs_[i].second;
    }
    for (i = 0; i < hashes_.size(); ++i) {
      if (hashes_[i] == hash && SameKey(pairs_[i].first, key)) {
        next_ = i + 1;
        return &pairs_[i].second;
      }
    }
    return nullptr;
  }
  size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask; slots_[slot] != kNoPair; slot = (slot + 1) & mask) {
    uint32_t i = slots_[slot];
    if (hashes_[i] == hash && SameKey(pairs_[i].first, key)) return &pairs_[i].second;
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

std::string GPD_FILE::GetString(const Key& key) const {
  const std::string_view* value = Find(key);
  return value ? GpdUnescape(*value) : std::string();
}

int32_t GPD_FILE::GetInt(std::string_view key) const {
  const std::string_view* value = Find(key);
  return value ? ParseInt(*value) : 0;
}

int32_t GPD_FILE::GetInt(const Key& key) const {
  const std::string_view* value = Find(key);
  return value ? ParseInt(*value) : 0;
}

double GPD_FILE::GetDouble(std::string_view key) const {
  const std::string_view* value = Find(key);
  return value ? TevParseDouble(*value) : 0.0;
}

double GPD_FILE::GetDouble(const Key& key) const {
  const std::string_view* value = Find(key);
  return value ? TevParseDouble(*value) : 0.0;
}

double GPD_FILE::GetDouble(std::string_view key, std::string_view suffix) const {
  return GetDouble(GpdJoinedKey(key, suffix).View());
}

uint8_t GPD_FILE::GetByte(std::string_view key) const {
  return static_cast<uint8_t>(GetInt(key) & 0xFF);
}

void GPD_FILE::GetPoint(std::string_view name, GeoPoint2* point) const {
  point->x = GetDouble(name, "X");
  point->y = GetDouble(name, "Y");
}

void GPD_FILE::GetSegment(const std::string& name, GeoSegment2* segment) const {
  GetPoint(GpdJoinedKey(name, "1").View(), &segment->p1);
  GetPoint(GpdJoinedKey(name, "2").View(), &segment->p2);
}

int32_t GPD_FILE::GetIndexedInt(int index, std::string_view key) const {
  IndexChars suffix;
  return GetInt(GpdJoinedKey(key, IndexText(index, suffix)).View());
}

double GPD_FILE::GetIndexedDouble(int index, std::string_view key) const {
  IndexChars suffix;
  return GetDouble(key, IndexText(index, suffix));
}

void GPD_FILE::GetIndexedSegment(int index, const std::string& name, GeoSegment2* segment) const {
  IndexChars suffix;
  GetSegment(std::string(GpdJoinedKey(name, IndexText(index, suffix)).View()), segment);
}

const char* GPD_FILE::BeginEntity(const TEV_ENTITY& entity) {
  const char* name = EntityTypeName(TevEntityKind(entity));
  if (!name) return nullptr;
  entity_ = &entity;
  // What the binary save refuses, the keyword save refuses too.
  if (!TevEntityStorable(entity)) Refuse();
  WriteBegin(name);
  return name;
}

void GPD_FILE::EndEntity(const char* recordName) {
  if (recordName) WriteEnd(recordName);
  entity_ = nullptr;
}

void GPD_FILE::Refuse() {
  if (refusal_.empty() && entity_)
    refusal_ = TevEntityRefusalText(TEV_STR_FILE_ENTITY_UNSTORABLE, name_, *entity_);
  failed_ = true;
}

const char* GPD_FILE::EntityTypeName(int kind) { return TevEntityRecordName(kind); }

void GPD_FILE::WriteNodePoint(std::string_view name, const TevDrawing& drawing, int32_t number) {
  if (const TEV_NODE* node = drawing.GetNodeById(number)) WritePoint2(name, {node->x, node->y});
}

void GPD_FILE::GetNodeId(TevDrawing& drawing, std::string_view name, int32_t* out) const {
  GeoPoint2 p;
  GetPoint(name, &p);
  *out = drawing.FindOrAddNode(p.x, p.y)->number;
}

const DxfLineType* GPD_FILE::GetLineType(std::string_view key) const {
  return TevFindLineType(GetString(key));
}
