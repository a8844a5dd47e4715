/*
 * Makes a run of names from a first one, counting up its trailing number or stepping its last
 * letter.
 */
#include "tools/name_series.h"

namespace {

bool SeriesLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool SeriesDigit(char c) { return c >= '0' && c <= '9'; }

constexpr size_t kSeriesDigits = 7;

}  // namespace

TevNameSeries::TevNameSeries(std::string first) : name_(std::move(first)) {
  const char last = name_.empty() ? '\0' : name_.back();
  alphabetic_ = SeriesLetter(last);
  // An empty name, or one ending in neither letter nor digit, starts at 1: "K-" becomes "K-1".
  if (!alphabetic_ && !SeriesDigit(last)) name_ += '1';
  if (alphabetic_) return;
  // "K12345678" splits into "K1" and 2345678. Leading zeros are lost after the first name: "K007"
  // is followed by "K8".
  size_t start = name_.size();
  while (start > 0 && name_.size() - start < kSeriesDigits && SeriesDigit(name_[start - 1])) --start;
  prefix_ = name_.substr(0, start);
  // Seven digits at most: the number stays far inside an int however
  // many members follow.
  for (size_t i = start; i < name_.size(); ++i) number_ = number_ * 10 + (name_[i] - '0');
}

const std::string& TevNameSeries::Next(bool* cut) {
  // The first call returns the starting name itself. After "Z" come "ZA" and "ZB".
  if (given_ > 0) {
    if (!alphabetic_) {
      name_ = prefix_ + std::to_string(number_ + given_);
    } else if (name_.back() == 'Z') {
      name_ += 'A';
    } else if (name_.back() == 'z') {
      name_ += 'a';
    } else {
      ++name_.back();
    }
  }
  ++given_;
  const bool tooLong = name_.size() > TEV_MEMBER_NAME_CHARS;
  // A letter series continues from the shortened name, while a numbered one is built afresh from
  // its prefix.
  if (tooLong) name_.resize(TEV_MEMBER_NAME_CHARS);
  if (cut) *cut = tooLong;
  return name_;
}
