#pragma once
// The frame model's sections and strengths as the design reckons them: the
// principal angles of columns and of panels seen as columns, the section
// properties of polygons and of T-, L- and rectangular beams, and the
// concrete strengths of the settings handed in, which must outlive the
// sections. Every frame analyzer of the program is built with these
// (analysis/frame_analyzer.h).
#include "analysis/frame_analyzer.h"
#include "model/structural_settings.h"

TevFrameSections TevDesignFrameSections(const TevStructSettings& settings);
