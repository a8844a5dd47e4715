/*
 * Writes a story's drawing as keyword records and reads it back in the same order; the counters
 * must come first, since the reader takes the first record for them without checking its type.
 */
#include "model/gpd_story_drawing.h"

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/gpd_file.h"

const char* const TEV_GPD_COUNTER_KEYS[TEV_NAME_COUNTER_COUNT] = {
    "COLUMN_COUNTER", "WINDOW_COUNTER", "SFOUND_COUNTER", "CONBEAM_COUNTER",   "BEAM_COUNTER",
    "PANEL_COUNTER",  "FOUND_COUNTER",  "SLAB_COUNTER",   "FOUNDSLAB_COUNTER",
};

void TevWriteGpdStoryDrawing(GPD_FILE& gpd, const TevDrawing& drawing) {
  gpd.WriteBegin(TEV_GPD_COUNTERS_RECORD);
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i)
    gpd.WriteInt(TEV_GPD_COUNTER_KEYS[i], drawing.NamingCounter(i));
  gpd.WriteEnd(TEV_GPD_COUNTERS_RECORD);
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    static_cast<TEV_ENTITY*>(n->item)->Write(nullptr, &gpd);
  gpd.WriteBegin(TEV_GPD_END_OF_STORY);
  gpd.WriteEnd(TEV_GPD_END_OF_STORY);
}

int TevReadGpdStoryDrawing(GPD_FILE& gpd, TevDrawing& drawing) {
  // With no record left, the counters stay as they were.
  if (!gpd.ReadRecord()) return 0;
  // A counter whose key is missing is set to zero, not left alone.
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i)
    drawing.SetNamingCounter(i, gpd.GetInt(TEV_GPD_COUNTER_KEYS[i]));
  return TevReadGpdEntities(gpd, &drawing);
}
