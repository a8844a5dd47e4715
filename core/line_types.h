#pragma once
// The program-wide line-type table: the line types of the program's own
// drawing document, which entities, settings and files name.
#include <string>

#include "core/dxf_document.h"

// The program's drawing document, made on first use with the standard
// line types ("CONTINUOUS" first).
DxfDocument* TevProgramDocument();

// The entry of that name (exact, case counts), or the first entry,
// "CONTINUOUS", when there is none. Leaves the table's cursor on the entry.
DxfLineType* TevFindLineType(const std::string& name);

// The thirteen names the dialogs offer, in their order.
extern const char* const TEV_DIALOG_LINE_TYPES[13];
