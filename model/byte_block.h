#pragma once
// A settings block kept as the bytes it has in the files: fields are read
// and written at their offsets, little-endian, whatever their alignment, so
// a load and a save keep every byte, padding included.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/log_font.h"
#include "core/utf8_text.h"

class TevByteView {
 public:
  TevByteView(uint8_t* data, size_t size) : data_(data), size_(size) {}

  // A view of the sub-record of size bytes at offset.
  TevByteView Sub(size_t offset, size_t size) const { return TevByteView(At(offset, size), size); }

  double Double(size_t offset) const { return std::bit_cast<double>(Load(offset, 8)); }
  void SetDouble(size_t offset, double value) { Store(offset, std::bit_cast<uint64_t>(value), 8); }

  int32_t Int(size_t offset) const { return static_cast<int32_t>(Load(offset, 4)); }
  void SetInt(size_t offset, int32_t value) { Store(offset, static_cast<uint32_t>(value), 4); }

  uint8_t Byte(size_t offset) const { return *At(offset, 1); }
  void SetByte(size_t offset, int value) { *At(offset, 1) = static_cast<uint8_t>(value); }
  bool Flag(size_t offset) const { return Byte(offset) != 0; }
  void SetFlag(size_t offset, bool value) { SetByte(offset, value ? 1 : 0); }

  // A NUL-terminated text in a field of size bytes (a field without its NUL
  // reads up to its end, never beyond).
  std::string Text(size_t offset, size_t size) const {
    const char* field = reinterpret_cast<const char*>(At(offset, size));
    return std::string(field, strnlen(field, size));
  }
  // Stores a text, cut at a character boundary to fit with its NUL; the rest
  // of the field is cleared.
  void SetText(size_t offset, size_t size, const std::string& text) {
    TevCopyUtf8Bounded(reinterpret_cast<char*>(At(offset, size)), size, text);
  }

  TevLogFont Font(size_t offset) const;
  void SetFont(size_t offset, const TevLogFont& font);

  uint8_t* Data() const { return data_; }
  size_t Size() const { return size_; }

 private:
  uint8_t* At(size_t offset, size_t width) const;
  uint64_t Load(size_t offset, int width) const {
    const uint8_t* b = At(offset, width);
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | b[i];
    return value;
  }
  void Store(size_t offset, uint64_t value, int width) {
    uint8_t* b = At(offset, width);
    for (int i = 0; i < width; ++i) b[i] = static_cast<uint8_t>(value >> (8 * i));
  }

  uint8_t* data_;
  size_t size_;
};

// A block of N bytes that owns its storage; it starts zero-filled.
template <size_t N>
class TevByteBlock {
 public:
  static constexpr size_t kSize = N;

  TevByteView View() { return TevByteView(bytes_.data(), N); }
  const TevByteView View() const { return TevByteView(const_cast<uint8_t*>(bytes_.data()), N); }
  TevByteView Sub(size_t offset, size_t size) { return View().Sub(offset, size); }

  void Clear() { bytes_.fill(0); }
  uint8_t* Data() { return bytes_.data(); }
  const uint8_t* Data() const { return bytes_.data(); }
  bool operator==(const TevByteBlock&) const = default;

 private:
  std::array<uint8_t, N> bytes_{};
};
