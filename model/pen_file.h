#pragma once
// The pen file (*.klm): a whole pen table kept on its own, so a set of
// widths can be carried between projects. A 20-byte header text with its
// NUL, then the 501 widths as little-endian doubles; nothing else.
#include <cstddef>
#include <string>

#include "model/pen_table.h"

constexpr char TEV_PEN_FILE_HEADER[] = "TEV PEN THICKNESS 1";
constexpr size_t TEV_PEN_FILE_BYTES = sizeof TEV_PEN_FILE_HEADER + TevPenTable::kBytes;

enum class TevPenFileResult { Ok, CannotOpen, NotAPenFile };

// Writes the table through a temporary file that replaces the target only
// when everything was written; false leaves the old file as it was.
bool TevWritePenFile(const std::string& path, const TevPenTable& pens);
// Reads a pen file into pens. A file that is not exactly a header and 501
// finite widths (short, long, another header) is NotAPenFile, and a file
// that cannot be opened CannotOpen; either leaves pens as it was.
TevPenFileResult TevReadPenFile(const std::string& path, TevPenTable* pens);
