#pragma once
// A story's drawing in the keyword file: the record of its naming counters,
// one record per entity of the kinds that have one, in drawing order, and
// the closing "DUMMY" record.
class GPD_FILE;
class TevDrawing;

// Type word of the counters record (readers do not look at it).
constexpr const char* TEV_GPD_COUNTERS_RECORD = "COUNTERS";
constexpr const char* TEV_GPD_END_OF_STORY = "DUMMY";

// The counters' keys, in the order of the drawing's naming counters.
extern const char* const TEV_GPD_COUNTER_KEYS[];

void TevWriteGpdStoryDrawing(GPD_FILE& gpd, const TevDrawing& drawing);
// Reads the counters record into the drawing's naming counters and the
// entity records up to "DUMMY" or the end of the file. Entities read
// without a usable handle get a new one as they are read (the common keys'
// reader). Returns the number of entities read.
int TevReadGpdStoryDrawing(GPD_FILE& gpd, TevDrawing& drawing);
