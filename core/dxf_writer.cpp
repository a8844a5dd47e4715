/*
 * Writes DXF text as pairs of lines, a group code and then its value, using a few line helpers on
 * which the larger writers are built. Text passes through DxfPutLine, which keeps a value on one
 * line and in code page 1254, while numbers are formatted with std::to_chars. The line helpers
 * leave the check of the stream to their callers. Nothing here remembers what is open, so callers
 * must close sections, tables and blocks in the right order. The writes take no stream lock, so
 * two threads must not write to one stream at once.
 */
#include "core/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/cp1254_text.h"

namespace {

// Large enough for every finite double in fixed notation with six decimals.
constexpr size_t kRealChars = 400;

// "%.6f" into buffer (kRealChars long) without the locale; the length.
size_t FormatReal(char* buffer, double value) {
  // The largest double has 309 digits before the point; with a sign, the point and six decimals
  // that makes 317 characters, so the conversion cannot run out of room.
  auto result = std::to_chars(buffer, buffer + kRealChars, value, std::chars_format::fixed, 6);
  return static_cast<size_t>(result.ptr - buffer);
}

int WriteMarker(std::FILE* out, const char* keyword) {
  if (!out) return 1;
  DxfPutCode(out, 0);
  DxfPutLine(out, keyword);
  return 0;
}

int BeginSection(std::FILE* out, const char* name) {
  if (!out) return 1;
  DxfPutCode(out, 0);
  DxfPutLine(out, "SECTION");
  DxfPutCode(out, 2);
  DxfPutLine(out, name);
  return 0;
}

const char* TableName(int kind) {
  switch (kind) {
    case DXF_TABLE_VPORT: return "VPORT";
    case DXF_TABLE_LTYPE: return "LTYPE";
    case DXF_TABLE_LAYER: return "LAYER";
    case DXF_TABLE_STYLE: return "STYLE";
    case DXF_TABLE_UCS: return "UCS";
    // The null name tells DxfBeginTable to refuse the kind before it writes a line.
    default: return nullptr;
  }
}

}  // namespace

std::string DxfFormatReal(double value) {
  char buffer[kRealChars];
  return std::string(buffer, FormatReal(buffer, value));
}

void DxfPutLine(std::FILE* out, std::string_view text) {
  // Most lines are short and plain: one write of a copy on the stack. A line
  // break inside a value would shift every following code/value pair, and
  // the file declares code page 1254, so those lines are mended first.
  char buffer[256];
  // The text must be shorter than the buffer to leave room for the line break: 255 bytes fit, 256
  // take the longer way below.
  bool plain = text.size() < sizeof buffer;
  for (size_t i = 0; plain && i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // Bytes below 0x80 mean the same in UTF-8 and in code page 1254, so plain ASCII needs no
    // conversion.
    plain = c != '\n' && c != '\r' && c < 0x80;
  }
  if (plain) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\n';
    fwrite_unlocked(buffer, 1, text.size() + 1, out);
    return;
  }
  std::string line;
  line.reserve(text.size() + 1);
  TevAppendCp1254(text, line);
  // Each break character becomes one blank, so a carriage return and line feed pair leaves two.
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  // The closing line break is added last, or the loop above would turn it into a blank as well.
  line += '\n';
  fwrite_unlocked(line.data(), 1, line.size(), out);
}

// Code 8 comes out with two leading blanks and 62 with one; a code of four digits is written
// whole.
void DxfPutCode(std::FILE* out, int code) { DxfPutInt(out, 3, code); }

void DxfPutInt(std::FILE* out, int width, int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters.
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  auto length = static_cast<int>(result.ptr - digits);
  // Right-aligned in width columns ("%*d"), at most 16.
  int pad = std::clamp(width, 0, 16) - length;
  char line[40];
  int at = 0;
  // A number wider than its column makes pad negative, the loop does not run and all digits are
  // kept: width 3 and value -1234 give 3 - 5 = -2, while value 7 gives two blanks.
  for (; at < pad; ++at) line[at] = ' ';
  std::memcpy(line + at, digits, static_cast<size_t>(length));
  at += length;
  line[at++] = '\n';
  fwrite_unlocked(line, 1, static_cast<size_t>(at), out);
}

void DxfPutReal(std::FILE* out, double value) {
  // One character more than FormatReal may fill, for the line break.
  char buffer[kRealChars + 1];
  size_t length = FormatReal(buffer, value);
  buffer[length] = '\n';
  fwrite_unlocked(buffer, 1, length + 1, out);
}

void DxfPutPair(std::FILE* out, std::string_view code, std::string_view value) {
  DxfPutLine(out, code);
  DxfPutLine(out, value);
}

void DxfPutRealPair(std::FILE* out, std::string_view code, double value) {
  DxfPutLine(out, code);
  DxfPutReal(out, value);
}

void DxfPutIntPair(std::FILE* out, std::string_view code, int value) {
  // The code keeps the form given and just the value is padded, so "70" and 4 give "70" and then a
  // 4 behind two blanks.
  DxfPutLine(out, code);
  DxfPutInt(out, 3, value);
}

int DxfWriteGroup(std::FILE* out, int code, const char* text) {
  if (!out) return 1;
  DxfPutCode(out, code);
  // The value line is written even for a null text, because a code without its value would make a
  // reader take the next code for the value.
  DxfPutLine(out, text ? text : "");
  return 0;
}

int DxfBeginHeader(std::FILE* out) { return BeginSection(out, "HEADER"); }
int DxfBeginTables(std::FILE* out) { return BeginSection(out, "TABLES"); }
int DxfBeginBlocks(std::FILE* out) { return BeginSection(out, "BLOCKS"); }
int DxfBeginEntities(std::FILE* out) { return BeginSection(out, "ENTITIES"); }
int DxfWriteEndSec(std::FILE* out) { return WriteMarker(out, "ENDSEC"); }
int DxfWriteEndTab(std::FILE* out) { return WriteMarker(out, "ENDTAB"); }
int DxfWriteBlock(std::FILE* out) { return WriteMarker(out, "BLOCK"); }
int DxfWriteEndBlk(std::FILE* out) { return WriteMarker(out, "ENDBLK"); }
int DxfWriteEof(std::FILE* out) { return WriteMarker(out, "EOF"); }

int DxfBeginTable(std::FILE* out, int kind) {
  // A table without a name line would break the code/value pairs.
  const char* name = TableName(kind);
  if (!out || !name) return 1;
  DxfPutCode(out, 0);
  DxfPutLine(out, "TABLE");
  DxfPutCode(out, 2);
  DxfPutLine(out, name);
  return 0;
}

int DxfWriteStyle(std::FILE* out, const DxfStyle* style) {
  if (!out || !style) return 1;
  // Skipping a nameless style counts as success, so a caller that writes a record count must not
  // include such a style.
  if (style->name.empty()) return 0;
  DxfPutPair(out, "0", "STYLE");
  DxfPutPair(out, "2", style->name);
  DxfPutIntPair(out, "70", style->flags);
  DxfPutPair(out, "40", "0.000000");  // text height not fixed
  DxfPutPair(out, "41", "1.000000");  // width factor
  DxfPutPair(out, "50", "0.000000");  // oblique angle
  DxfPutIntPair(out, "71", 0);        // generation flags
  DxfPutPair(out, "42", "1.000000");  // last height used
  // An empty font name drops group 3 altogether rather than writing an empty value.
  if (!style->fontFile.empty()) DxfPutPair(out, "3", style->fontFile);
  return 0;
}

int DxfWriteVport(std::FILE* out, const DxfViewport* viewport) {
  if (!out || !viewport) return 1;
  const DxfViewport& v = *viewport;
  DxfPutPair(out, "0", "VPORT");
  DxfPutIntPair(out, "70", v.flags);
  DxfPutPair(out, "2", v.name);
  // Code and value stand side by side, and the array order is the order in the output. The y of a
  // point has the code of its x plus 10 and the z plus 20, as in 16, 26 and 36 for the view
  // direction.
  const struct {
    const char* code;
    double value;
  } reals[] = {
      {"10", v.lowerLeft.x},     {"20", v.lowerLeft.y},     {"11", v.upperRight.x},
      {"21", v.upperRight.y},    {"12", v.viewCentre.x},    {"22", v.viewCentre.y},
      {"13", v.snapBase.x},      {"23", v.snapBase.y},      {"14", v.snapSpacing.x},
      {"24", v.snapSpacing.y},   {"15", v.gridSpacing.x},   {"25", v.gridSpacing.y},
      {"16", v.viewDirection.x}, {"26", v.viewDirection.y}, {"36", v.viewDirection.z},
      {"17", v.viewTarget.x},    {"27", v.viewTarget.y},    {"37", v.viewTarget.z},
      {"40", v.viewHeight},      {"41", v.aspectRatio},
  };
  for (const auto& real : reals) DxfPutRealPair(out, real.code, real.value);
  DxfPutPair(out, "42", "50.000000");  // lens length
  DxfPutPair(out, "43", "0.000000");   // front clipping
  DxfPutPair(out, "44", "0.000000");   // back clipping
  DxfPutPair(out, "50", "0.000000");   // snap rotation
  DxfPutPair(out, "51", "0.000000");   // view twist
  DxfPutIntPair(out, "71", 0);         // view mode
  DxfPutIntPair(out, "72", 100);       // circle zoom percent
  DxfPutIntPair(out, "73", 1);         // fast zoom
  DxfPutIntPair(out, "74", 1);         // UCS icon
  // Codes 75 and 76 carry the snap and grid switches, which TevDxfWriteTables sets just before it
  // calls this writer.
  DxfPutIntPair(out, "75", v.snapOn);
  DxfPutIntPair(out, "76", v.gridOn);
  DxfPutIntPair(out, "77", v.snapStyle);
  DxfPutIntPair(out, "78", 0);         // snap isometric pair
  return 0;
}
