#pragma once
// The loads of one beam for the beam program outside: "beam.lnk", one value
// a line (title and labels, the section and span, the sources of its loads,
// then every load as source, position, value and kind: the point loads the
// analysis collected, the own weight and, when the wall loads are given on
// beams, the wall load, each spread over 50 points of the span). The beam
// program is started on it without waiting; nothing is read back.
#include <string>

#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TevDrawing;
class TevUserPolicy;

constexpr int TEV_STR_NO_SELECTED_BEAM = 23310;  // "Seçili kiriş bulunamadı!"
constexpr const char* TEV_BEAM_PROGRAM = "\\kiris";
constexpr const char* TEV_BEAM_LINK_FILE = "beam.lnk";
// The word the beam program expects before the file's name.
constexpr const char* TEV_BEAM_PROGRAM_WORD = "LINK";

std::string TevBeamLoadsText(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam);
// Writes folder/beam.lnk and starts the program (23300 when it cannot
// start). False, the program not started, when the file cannot be written.
bool TevExportBeamLoads(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, const std::string& folder);
// The first selected beam of the drawing, in entity order, into the
// program directory's file; warning 23310 when none is selected.
bool TevExportSelectedBeam(const TevStructSettings& settings, TevDrawing& drawing, TevUserPolicy& policy);
