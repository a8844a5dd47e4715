#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <locale.h>

#include "core/geo_tolerance.h"

void TevTrimNumberText(std::string& text) {
  size_t start = text.find_first_not_of(' ');
  text.erase(0, start == std::string::npos ? text.size() : start);
  if (text.find('.') == std::string::npos) return;
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (text.size() > 1 && text.back() == '.') text.pop_back();
}

void TevTruncateDecimals(std::string& text, int n) {
  size_t separator = text.find_first_of(".,");
  if (separator == std::string::npos) return;
  size_t keep = n <= 0 ? separator : separator + 1 + static_cast<size_t>(n);
  if (keep < text.size()) text.erase(keep);
}

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// The digits of n with a point before the last `decimals` of them.
size_t WriteScaledInteger(uint64_t n, int decimals, char* out) {
  char reversed[24];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0 || count <= decimals);
  size_t length = 0;
  while (count > 0) {
    if (count == decimals) out[length++] = '.';
    out[length++] = reversed[--count];
  }
  return length;
}

}  // namespace

size_t TevFormatFixed(double value, int decimals, char* out) {
  if (decimals < 0 || decimals > 17) return 0;
  // Most values round the same from their scaled product as from their
  // exact binary value: those are written from an integer. The product
  // errs by at most half a unit in its last place, so only fractions that
  // close to one half go the long way.
  double scaled = value * kPowersOfTen[decimals];
  if (!std::signbit(value) && scaled < 9e15) {
    double whole = std::floor(scaled);
    double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > scaled * 2.3e-16)
      return WriteScaledInteger(static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0), decimals, out);
  }
  std::to_chars_result r =
      std::to_chars(out, out + TEV_FIXED_TEXT_SIZE, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? static_cast<size_t>(r.ptr - out) : 0;
}

namespace {

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

}  // namespace

std::string TevFormatTrimmed(double value, const char* pattern) {
  // Numbers are shown with a decimal point whatever the process locale.
  locale_t previous = uselocale(CLocale());
  int length = std::snprintf(nullptr, 0, pattern, value);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::snprintf(text.data(), text.size() + 1, pattern, value);
  uselocale(previous);
  TevTrimNumberText(text);
  return text;
}

std::string TevFormatC(const char* pattern, ...) {
  locale_t previous = uselocale(CLocale());
  va_list arguments;
  va_start(arguments, pattern);
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
  va_end(arguments);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, pattern, again);
  va_end(again);
  uselocale(previous);
  return text;
}

double TevRoundDecimals(double value, int n) {
  double factor = std::pow(10.0, n);
  double scaled = value * factor;
  scaled += scaled > 0 ? 0.5 : -0.5;
  // The integer step would overflow for large values: truncate as a double.
  if (scaled >= INT_MIN && scaled <= INT_MAX) return static_cast<int>(scaled) / factor;
  return std::trunc(scaled) / factor;
}

int TevLabelCentimetres(double metres) {
  double v = metres * 100;
  v = v > 0 ? v + 0.5 : v - 0.5;
  return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}

int TevParseFirstNumber(const std::string& text) {
  size_t start = text.find_first_of("0123456789");
  if (start == std::string::npos) return 0;
  long long value = 0;
  for (size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

double TevLargestOf(int count, const double* values) {
  return count > 0 ? *std::max_element(values, values + count) : 0.0;
}

double TevSmallestOf(int count, const double* values) {
  return count > 0 ? *std::min_element(values, values + count) : 0.0;
}

double TevMaxAbsOf(int count, const double* values) {
  if (count <= 0) return 0.0;
  double best = values[0];
  for (int i = 1; i < count; ++i)
    if (std::fabs(values[i]) > std::fabs(best)) best = values[i];
  return best;
}

void TevFollowValue(double* dependent, double* master, double value) {
  double m = *master;
  if (std::fabs(*dependent - m) <= GeoTol(m)) *dependent += value - m;
  else if (std::fabs(*dependent - 0.5 * m) <= GeoTol(0.5 * m)) *dependent += 0.5 * (value - m);
  *master = value;
}

namespace {

using NumberU128 = unsigned __int128;

// Eight digits at p as their number; false when a byte is no digit. A byte
// outside '0'..'9' sets its high bit in one of the two sums.
inline bool EightDigitsAt(const char* p, uint64_t* value) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  uint64_t d = v - 0x3030303030303030ULL;
  if (((v + 0x4646464646464646ULL) | d) & 0x8080808080808080ULL) return false;
  d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFULL;
  d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFULL;
  *value = (d * 10000 + (d >> 32)) & 0xFFFFFFFFULL;
  return true;
}

// Appends the digits from p on, at most most of them, to number (number
// times ten per digit plus the digit), eight at a step where it can; the
// count read. p moves past them.
[[gnu::always_inline]] inline size_t AppendDigits(const char*& p, const char* end, size_t most, NumberU128& number) {
  size_t count = 0;
  uint64_t eight;
  while (end - p >= 8 && most - count >= 8 && EightDigitsAt(p, &eight)) {
    number = number * 100000000U + eight;
    p += 8;
    count += 8;
  }
  uint64_t rest = 0, scale = 1;
  for (; p < end && count < most && *p >= '0' && *p <= '9'; ++p, ++count) {
    rest = rest * 10 + static_cast<uint64_t>(*p - '0');
    scale *= 10;
  }
  number = number * scale + rest;
  return count;
}

// The double nearest to number / 10^20 for 0 < number < 2^117; false when
// that is too close to call at the precision worked with (about one in a
// thousand texts that no double wrote), left to the general conversion.
// number is scaled to its top bit and its top 64 bits multiplied by
// 2^194 / 10^20 rounded down (128 bits): the product's top 128 bits, s,
// fall short of the exact quotient's by less than 2^64 + 3 units, so the
// bits below the 53 kept decide the rounding unless they lie that close
// below one half.
bool NearestOfTwentyDecimals(NumberU128 number, double* value) {
  constexpr uint64_t kReciprocalHigh = 0xBCE5086492111AEAULL, kReciprocalLow = 0x88F4BB1CA6BCF584ULL;
  const auto high = static_cast<uint64_t>(number >> 64);
  const int zeros = high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(number));
  const auto top = static_cast<uint64_t>((number << zeros) >> 64);
  const NumberU128 s = NumberU128(top) * kReciprocalHigh + ((NumberU128(top) * kReciprocalLow) >> 64);
  // s lies in [2^126, 2^128): 53 bits kept, the rest (74 or 75) decide.
  const int dropped = (s >> 127) ? 75 : 74;
  const NumberU128 rest = s & ((NumberU128(1) << dropped) - 1);
  const NumberU128 half = NumberU128(1) << (dropped - 1);
  const NumberU128 doubt = (NumberU128(1) << 64) + 3;
  if (rest < half && rest + doubt > half) return false;
  if (rest == half) return false;
  uint64_t mantissa = static_cast<uint64_t>(s >> dropped) + (rest > half ? 1 : 0);
  // number / 10^20 = s * 2^(64 - 130 - zeros), so the value is
  // mantissa * 2^(dropped - 66 - zeros).
  int exponent = dropped - 66 - zeros;
  if (mantissa == (uint64_t(1) << 53)) {
    mantissa >>= 1;
    ++exponent;
  }
  const uint64_t biased = static_cast<uint64_t>(exponent + 52 + 1023);
  *value = std::bit_cast<double>(biased << 52 | (mantissa & ((uint64_t(1) << 52) - 1)));
  return true;
}

// The files' usual number without a sign: up to 15 whole digits, up to 20
// decimals, no exponent. Converted exactly through 128-bit integers, far
// cheaper than a general conversion; false (p unmoved) for any other form
// or a value too close to call.
bool ParsePlainDecimal(const char*& p, const char* end, double* value) {
  constexpr uint64_t kTen10 = 10000000000ULL;
  const char* at = p;
  NumberU128 number = 0;
  size_t whole = AppendDigits(at, end, 15, number);
  size_t decimals = 0;
  if (at < end && *at == '.') {
    ++at;
    decimals = AppendDigits(at, end, 20, number);
  }
  if (whole + decimals == 0 || (at < end && ((*at >= '0' && *at <= '9') || *at == '.' || *at == 'e' || *at == 'E')))
    return false;
  // number / 10^decimals = (number * 10^(20 - decimals)) / 10^20
  uint64_t scale = 1;
  size_t missing = 20 - decimals;
  for (; missing >= 10; missing -= 10) number *= kTen10;
  for (; missing > 0; --missing) scale *= 10;
  number *= scale;
  if (number == 0) {
    *value = 0.0;
  } else if (!NearestOfTwentyDecimals(number, value)) {
    return false;
  }
  p = at;
  return true;
}

}  // namespace

double TevParseDouble(std::string_view text, size_t* used) {
  if (used) *used = 0;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t digitsStart = i;
  const char* plain = text.data() + i;
  double fast;
  if (ParsePlainDecimal(plain, text.data() + text.size(), &fast)) {
    if (used) *used = static_cast<size_t>(plain - text.data());
    return negative ? -fast : fast;
  }
  auto digits = [&] {
    size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  size_t whole = digits();
  size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (whole + fraction == 0) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    i = e;
    if (digits() > 0) end = i;
  }
  // Only a checked decimal form reaches the conversion. from_chars ignores
  // the locale and rounds correctly like strtod; out of range it leaves
  // the value alone, and strtod's infinity or tiny result is wanted then.
  const char* first = text.data() + digitsStart;
  const char* last = text.data() + end;
  double value = 0.0;
  if (std::from_chars(first, last, value).ec != std::errc()) {
    std::string number(first, last);
    value = strtod_l(number.c_str(), nullptr, CLocale());
  }
  if (used) *used = end;
  return negative ? -value : value;
}
