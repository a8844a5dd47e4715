#pragma once
// The frame model's sections and strengths as the design reckons them: the
// principal angles of columns and of panels seen as columns, the section
// properties of polygons and of T-, L- and rectangular beams, and the
// concrete strengths. Every frame analyzer of the program is built with
// these (analysis/frame_analyzer.h).
#include "analysis/frame_analyzer.h"

TevFrameSections TevDesignFrameSections();
