#pragma once
// Little-endian bytes written out by hand, field by field, for fixtures of
// the binary records.
#include <bit>
#include <cstdint>
#include <string>

class TevByteBuilder {
 public:
  TevByteBuilder& Int(int32_t v) { return Bits(static_cast<uint32_t>(v), 4); }
  TevByteBuilder& Float(float v) { return Bits(std::bit_cast<uint32_t>(v), 4); }
  TevByteBuilder& Double(double v) { return Bits(std::bit_cast<uint64_t>(v), 8); }
  TevByteBuilder& Byte(int v) {
    text_ += static_cast<char>(v);
    return *this;
  }
  // A present string: flag 0, length with the NUL, the bytes and the NUL.
  TevByteBuilder& Text(const std::string& s) {
    Byte(0).Int(static_cast<int32_t>(s.size() + 1));
    text_ += s;
    text_ += '\0';
    return *this;
  }
  TevByteBuilder& Raw(const std::string& s) {
    text_ += s;
    return *this;
  }
  TevByteBuilder& Zeros(size_t n) {
    text_.append(n, '\0');
    return *this;
  }
  const std::string& str() const { return text_; }
  size_t size() const { return text_.size(); }

 private:
  TevByteBuilder& Bits(uint64_t bits, int n) {
    for (int i = 0; i < n; ++i) text_ += static_cast<char>((bits >> (8 * i)) & 0xff);
    return *this;
  }
  std::string text_;
};
