#pragma once
// The frame written for programs outside: the frame viewer's "frame.3d"
// (members, nodes, column outlines; one value a line) and the SAP90 input
// file (joints with a master joint per floor, restraints, masses,
// sections, elements with their rigid end pieces, the lateral load cases).
// Both are text in the "C" locale, written through the one save path, so
// a failed write leaves an older file as it was.
#include <string>
#include <vector>

#include "analysis/analysis_context.h"

class TEV_FRAME_ANALYZER;
class TevProject;

// The frame viewer's program file in the program directory and its file.
constexpr const char* TEV_FRAME_VIEWER_PROGRAM = "\\cerceve3d";
constexpr const char* TEV_FRAME_VIEWER_FILE = "frame.3d";

// The text of "frame.3d" for a built model; stories as BuildModel took them.
std::string TevFrame3dText(TEV_FRAME_ANALYZER& frame, const std::vector<TevStoryDrawing>& stories);

// A real with a printf pattern in the "C" locale; a value that rounds to
// zero has no sign.
std::string TevFormatReal(const char* pattern, double value);
// Writes text to path through the save routine; false on any failure.
bool TevWriteTextFile(const std::string& path, const std::string& text);
// The text of that file for a built model.
std::string TevSap90Text(TEV_FRAME_ANALYZER& frame, const TevProject& project,
                         const std::vector<TevStoryDrawing>& stories);
