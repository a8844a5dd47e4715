#pragma once
// The design part of a rib result record (elements/rib_result.h): its six
// design extremes, each in the 32-byte form (three doubles, the int32
// combination, four bytes of padding), and its bars in the beam layout.
#include "elements/rib_result.h"
#include "structure/design_extremes.h"
#include "structure/rebar_records.h"

TevDesignExtremes TevRibExtremes(const TEV_RIB_RESULT& record);
void TevSetRibExtremes(TEV_RIB_RESULT& record, const TevDesignExtremes& extremes);
TevBeamRebar TevRibRebar(const TEV_RIB_RESULT& record);
void TevSetRibRebar(TEV_RIB_RESULT& record, const TevBeamRebar& bars);
