#pragma once
// A line type as binary records name it: a string record holding the
// table entry's name.
#include "core/line_types.h"

class TEV_FILE;

// Reads a string record and returns the line type of that name, or the
// first entry ("CONTINUOUS") for a name the table does not hold. A record
// that cannot be read fails the file and also gives the first entry.
DxfLineType* TevReadLineType(TEV_FILE& file);
