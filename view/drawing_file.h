#pragma once
// The story and general-drawing file: the drawing header's flags, extents
// and limits, the window's drawing aids, the contour and border margins,
// the naming counters, the layer table, the title, the nodes and the
// entity list, in that order (little-endian, through TEV_FILE).
//
// Reading is all or nothing: every count is checked against its limit and
// what is left of the file, and only a file read to its end changes the
// drawing and the aids; a bad one leaves both as they were and says why.
// Writing goes to a temporary file that replaces the target only when every
// write succeeded.
#include <string>

#include "model/drawing_aids.h"

class TevDrawing;
class TevSaveGroup;
class TevUserPolicy;

enum : int {
  TEV_DRAWING_FILE_STORY = 0,
  TEV_DRAWING_FILE_GENERAL = 1,
};

constexpr int TEV_CONTOUR_MAX_POINTS = 100000;

// kind: TEV_DRAWING_FILE_STORY or TEV_DRAWING_FILE_GENERAL (the header).
// With report, a file that cannot be read is reported in a message box.
bool TevReadDrawingFile(const std::string& path, int kind, TevDrawing& drawing,
                        TevDrawingAids& aids, std::string& title, bool report);
// Writes the drawing as it is (the caller brings the extents up to date
// first); false when the file could not be written, the old file then
// left in place. With report, the failure is told to it with the file's
// own message (a node or entity the file cannot hold is named). With a
// group the file is handed to it, written but not yet in place
// (TEV_FILE::CloseInto).
bool TevWriteDrawingFile(const std::string& path, int kind, TevDrawing& drawing,
                         const TevDrawingAids& aids, const std::string& title, TevUserPolicy* report,
                         TevSaveGroup* group = nullptr);
// A story's drawing just read: nodes and entities drop the links to what
// the file no longer holds, and the entities rebuild their two-way links.
void TevRepairLinksAfterLoad(TevDrawing& drawing);
