#pragma once
// The frame of the stories written for programs outside: the frame
// viewer's "frame.3d" (members, nodes, column outlines; one value a line)
// and the SAP90 input file (joints with a master joint per floor,
// restraints, masses, sections, elements with their rigid end pieces, the
// lateral load cases). Both are text in the "C" locale, written through the
// one save path (analysis/export_text.h), so a failed write leaves an
// older file as it was. The frame is built (stages/frame_builder.h) with
// the sections and settings handed in.
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "stages/frame_builder.h"

class TevProject;

// The frame viewer's program file in the program directory and its file.
constexpr const char* TEV_FRAME_VIEWER_PROGRAM = "\\cerceve3d";
constexpr const char* TEV_FRAME_VIEWER_FILE = "frame.3d";

enum class TevExportResult { Written, NoModel, Failed };

// The text of "frame.3d" for a built frame.
std::string TevFrame3dText(TevStoryFrame& frame);
// The text of the SAP90 file for a built frame with its beams' sections.
std::string TevSap90Text(TevStoryFrame& frame, const TevProject& project);

// Builds the frame, writes "frame.3d" in the folder and starts the viewer
// on it without waiting (a program that cannot start shows 23300; the file
// stays). False when there is no model or the file cannot be written.
bool TevExportFrame3d(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                      const TevStructSettings& settings, const std::string& folder);
// The SAP90 input file of the stories' frame (all of the project's, the
// top first; those without a drawing give their floor's master joint
// only) to path. Without a model the file is empty (NoModel); Failed when
// it cannot be written.
TevExportResult TevExportSap90(const TevProject& project, const std::vector<TevStoryDrawing>& stories,
                               const TevFrameSections& sections, const TevStructSettings& settings,
                               const std::string& path);
