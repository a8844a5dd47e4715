#pragma once
// The names a series of members takes from the first name typed: a name
// ending in a letter counts its last letter up (A, B, ..., Z, ZA, ZB), one
// ending in a digit counts its trailing number up (K101, K102), and any
// other name first gets a "1" (P- becomes P-1, P-2). The number is the last
// seven digits at most; later names write it without leading zeros, so
// K009 is followed by K10.
#include <cstddef>
#include <string>

constexpr size_t TEV_MEMBER_NAME_CHARS = 19;  // an identifier's room

class TevNameSeries {
 public:
  explicit TevNameSeries(std::string first);

  bool Alphabetic() const { return alphabetic_; }
  // The name the next member takes: the first name, then each following
  // one. A name past an identifier's room is cut to it and says so.
  const std::string& Next(bool* cut = nullptr);

 private:
  bool alphabetic_ = false;
  std::string name_;
  std::string prefix_;
  long long number_ = 0;
  long long given_ = 0;
};
