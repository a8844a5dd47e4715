#pragma once
// A line type as binary records name it: a string record holding the
// table entry's name. Kinds list a line type among their stored fields
// (model/entity_fields.h) by its name.
#include <string>

#include "core/line_types.h"

class TEV_FILE;

// Reads a string record and returns the line type of that name, or the
// first entry ("CONTINUOUS") for a name the table does not hold. A record
// that cannot be read fails the file and also gives the first entry.
DxfLineType* TevReadLineType(TEV_FILE& file);

template <class T>
struct TevFieldIO;

template <>
struct TevFieldIO<const DxfLineType*> {
  // "CONTINUOUS" for none.
  static std::string Name(const DxfLineType* type);
  // As TevFindLineType: the first entry for a name the table does not hold.
  static const DxfLineType* FromName(const std::string& name);
  // One of the dialogs' line types other than the one held.
  static void Fill(const DxfLineType*& type, int seed);
};
