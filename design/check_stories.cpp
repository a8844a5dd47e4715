/*
 * Finds a story's neighbours, height and name from its drawing, and recognises panels and builds
 * the columns that stand for them. The lookups all go through IndexOf, which compares drawing
 * pointers; a drawing it does not find yields null, the default height or an empty name, so
 * callers need no test beforehand.
 */
#include "design/check_stories.h"

#include "design/panel_column.h"
#include "model/entity_types.h"
#include "model/project.h"
#include "model/story.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

bool TevEarthquakeDesignOn(const TevProject& project) {
  return project.designSettings[0] == 1 && project.designSettings[1] == 1;
}

int TevCheckStories::IndexOf(const TevDrawing* drawing) const {
  if (!drawing) return -1;
  // A story without a drawing holds null too, so a null argument has to be turned away before this
  // search or it would match.
  for (size_t i = 0; i < stories.size(); ++i)
    if (stories[i].drawing == drawing) return static_cast<int>(i);
  return -1;
}

TevDrawing* TevCheckStories::Above(const TevDrawing* drawing) const {
  const int i = IndexOf(drawing);
  // The top story has index 0, so the story above is the previous entry; i > 0 rejects both the
  // top story and -1.
  return i > 0 ? stories[static_cast<size_t>(i - 1)].drawing : nullptr;
}

TevDrawing* TevCheckStories::Below(const TevDrawing* drawing) const {
  const int i = IndexOf(drawing);
  // Without the i >= 0 test, -1 + 1 = 0 would return the top story for an unknown drawing.
  return i >= 0 && static_cast<size_t>(i + 1) < stories.size() ? stories[static_cast<size_t>(i + 1)].drawing
                                                                 : nullptr;
}

double TevCheckStories::HeightOf(const TevDrawing* drawing) const {
  const int i = IndexOf(drawing);
  const TevStory* story = i >= 0 ? stories[static_cast<size_t>(i)].story : nullptr;
  return story ? story->Height() : TevStory::kDefaultHeight;
}

const char* TevCheckStories::NameOf(const TevDrawing* drawing) const {
  const int i = IndexOf(drawing);
  const TevStory* story = i >= 0 ? stories[static_cast<size_t>(i)].story : nullptr;
  return story ? story->Name().c_str() : "";
}

TevPanelColumn::TevPanelColumn(const TevCheckStories& scope, const TEV_BEAM_ENTITY& panel)
    : column(std::make_unique<TEV_COLUMN_ENTITY>(panel.drawing)) {
  TevPanelToColumn(panel, column.get(), scope.HeightOf(panel.drawing));
}

// Defined here because unique_ptr needs the complete TEV_COLUMN_ENTITY to delete it, and the
// header only declares that class.
TevPanelColumn::~TevPanelColumn() = default;

const TEV_BEAM_ENTITY* TevAsPanel(const TEV_ENTITY& entity) {
  const auto* panel = dynamic_cast<const TEV_BEAM_ENTITY*>(&entity);
  return panel && panel->typeCode == TEV_TYPE_BEAM && panel->IsPanel() ? panel : nullptr;
}

TEV_BEAM_ENTITY* TevAsPanel(TEV_ENTITY& entity) {
  auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(&entity);
  return panel && panel->typeCode == TEV_TYPE_BEAM && panel->IsPanel() ? panel : nullptr;
}
