#pragma once
// The program-wide settings records: the current defaults of every kind
// (general settings), the design parameters (structural settings) and the
// pen widths. The application loads them from its settings file and a
// project file replaces them; everything else reads them here.
#include <functional>

#include "model/byte_block.h"
#include "model/structural_settings.h"

class TevGeneralSettings;
class TevPenTable;

TevGeneralSettings& TevGS();
TevStructSettings& TevSS();
TevPenTable& TevPens();

// For the tests that make sure a run reads only the structural settings it
// is handed: while work runs, every call of TevSS() calls onRead first.
// The watch ends with work, by an exception too, so none outlives the
// call; watches nest. Unwatched, TevSS() only tests a null pointer.
void TevWatchProgramSettings(const std::function<void()>& work, const std::function<void()>& onRead);

// Every default of the general and structural settings blocks again. The
// blocks are reset where they are, so open dialogs, bars and callers that
// hold them keep valid references; the pen table is left alone.
void TevResetProgramSettings();
