/*
 * Converts a pen table to and from a fixed image of 20 + 501 * 8 = 4028 bytes. Writing builds the
 * whole image in memory before it begins on the target. Reading checks length and header first,
 * then decodes into a local table that is copied out only once every width has passed.
 */
#include "model/pen_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/native_path.h"
#include "core/replace_file.h"

namespace {

constexpr size_t kHeaderBytes = sizeof TEV_PEN_FILE_HEADER;

void PutDouble(unsigned char* out, double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  // Shifts give the same byte order on every machine: 1.0 is stored as six zero bytes, then F0 3F.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const unsigned char* in) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | in[i];
  return std::bit_cast<double>(bits);
}

}  // namespace

bool TevWritePenFile(const std::string& path, const TevPenTable& pens) {
  std::vector<unsigned char> bytes(TEV_PEN_FILE_BYTES);
  std::memcpy(bytes.data(), TEV_PEN_FILE_HEADER, kHeaderBytes);
  for (int colour = 0; colour < TevPenTable::kCount; ++colour)
    PutDouble(&bytes[kHeaderBytes + 8 * colour], pens.Width(colour));
  TevReplaceFile file;
  // The chain stops at the first failure, so Commit runs only after a complete Write.
  return file.Begin(TevNativePath(path)) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

TevPenFileResult TevReadPenFile(const std::string& path, TevPenTable* pens) {
  std::ifstream in(TevResolvePath(path), std::ios::binary);
  if (!in) return TevPenFileResult::CannotOpen;
  // One byte more than a pen file holds is enough to tell a long file.
  std::vector<unsigned char> bytes(TEV_PEN_FILE_BYTES + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A good file is one byte shorter than the buffer, so its read ends with eofbit and failbit set;
  // only badbit means a read error.
  if (in.bad()) return TevPenFileResult::CannotOpen;
  if (static_cast<size_t>(in.gcount()) != TEV_PEN_FILE_BYTES ||
      std::memcmp(bytes.data(), TEV_PEN_FILE_HEADER, kHeaderBytes) != 0)
    return TevPenFileResult::NotAPenFile;
  TevPenTable read;
  for (int colour = 0; colour < TevPenTable::kCount; ++colour) {
    double width = GetDouble(&bytes[kHeaderBytes + 8 * colour]);
    if (!std::isfinite(width)) return TevPenFileResult::NotAPenFile;
    read.SetWidth(colour, width);
  }
  *pens = read;
  return TevPenFileResult::Ok;
}
