#pragma once
// A story drawing written as a keyword file and read back into another
// drawing: what the tests of kinds without a keyword record check they
// leave out, with the counts of two kinds in the drawing read back.
#include <string>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/gpd_file.h"
#include "model/gpd_story_drawing.h"

// Writes the drawing to path as a keyword story file and reads it into
// `into`; false when the file could not be written.
inline bool TevKeywordStoryRoundTrip(TevDrawing& drawing, const std::string& path, TevDrawing& into) {
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    TevWriteGpdStoryDrawing(out, drawing);
    if (!out.Close()) return false;
  }
  GPD_FILE in(path, GPD_FILE_READ);
  TevReadGpdStoryDrawing(in, into);
  return true;
}

// How many entities of the kind the drawing holds.
template <class Kind>
int TevCountOf(TevDrawing& drawing) {
  int count = 0;
  for (Kind* e : TevEntitiesOf<Kind>(drawing.Entities())) count += e != nullptr;
  return count;
}
