#pragma once
// DXF group writers: group codes and values, section, table, block and
// end-of-file markers, and whole STYLE and VPORT table entries, written to an
// open text stream. Every writer returns 1 and writes nothing for a null
// stream, else 0; a failed write is left in the stream's error flag for the
// caller to check once at the end. Group codes written through
// DxfWriteGroup and the markers are right-aligned in three columns ("%3d");
// the STYLE and VPORT entries write their fixed codes as plain texts ("70").
// Reals are "%.6f" with a decimal point whatever the process locale. Texts
// are UTF-8 inside the program and written in code page 1254, which the
// HEADER declares ($DWGCODEPAGE "ANSI_1254").
#include <cstdio>
#include <string>
#include <string_view>

#include "core/dxf_document.h"
#include "core/view_state.h"

int DxfWriteGroup(std::FILE* out, int code, const char* text);  // null text: an empty value
int DxfBeginHeader(std::FILE* out);
int DxfBeginTables(std::FILE* out);
int DxfBeginBlocks(std::FILE* out);
int DxfBeginEntities(std::FILE* out);
int DxfWriteEndSec(std::FILE* out);
// 0 "TABLE", 2 and the name of the kind (DXF_TABLE_*); 1, writing nothing,
// for another kind.
int DxfBeginTable(std::FILE* out, int kind);
int DxfWriteEndTab(std::FILE* out);
int DxfWriteBlock(std::FILE* out);
int DxfWriteEndBlk(std::FILE* out);
int DxfWriteEof(std::FILE* out);
// A STYLE entry; 1 for a null record, 0 writing nothing for one without a name.
int DxfWriteStyle(std::FILE* out, const DxfStyle* style);
// A VPORT entry; 1 for a null viewport.
int DxfWriteVport(std::FILE* out, const DxfViewport* viewport);

// Line helpers of the writers, each ending its line; the caller has checked
// the stream.
std::string DxfFormatReal(double value);                       // "%.6f", locale-free
// Line breaks in it become blanks, the rest goes to code page 1254.
void DxfPutLine(std::FILE* out, std::string_view text);
void DxfPutCode(std::FILE* out, int code);                     // "%3d"
void DxfPutInt(std::FILE* out, int width, int value);         // right-aligned, "%*d"
void DxfPutReal(std::FILE* out, double value);                 // "%.6f"
// A code line written as the plain text given ("70", " 62") and its value.
void DxfPutPair(std::FILE* out, std::string_view code, std::string_view value);
void DxfPutRealPair(std::FILE* out, std::string_view code, double value);  // "%.6f"
void DxfPutIntPair(std::FILE* out, std::string_view code, int value);      // "%3d"
